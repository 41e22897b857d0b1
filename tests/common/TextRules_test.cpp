// SPDX-License-Identifier: MIT
#include "common/TextRules.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

// Checks the text helpers one by one: reading a whole number of 16 bits, trimming spaces,
// recognising well-formed UTF-8 and grouping digits. Each check is a plain call with a fixed
// input, and nothing is shared between them.
TEST(ParseWhole16, ReadsBoxTextsAndRefusesTheRest) {
  struct Case {
    const char* text;
    // Empty where the text must be refused, which keeps a refusal apart from a number that was
    // read.
    std::optional<int16_t> value;
  };
  // The ideographic space before the 9 is a literal of its own, since a hex escape takes in every
  // hex digit that follows and would swallow the 9.
  const Case cases[] = {
      {" 1", 1},
      {"05", 5},
      {"  -1 ", -1},
      {"+7", 7},
      {"32767", 32767},
      {"-32768", -32768},
      {"32768", {}},
      {"-32769", {}},
      {"", {}},
      {"  ", {}},
      {"-", {}},
      {"1.5", {}},
      {"abc", {}},
      {"1 2", {}},
      {"１２", 12},
      {"－３", -3},
      {"\xE3\x80\x80"
       "9\xE3\x80\x80",
       9},
      {"99999999999", {}},
      {"0x10", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseWhole16(c.text), c.value) << "text: [" << c.text << "]";
  }
}

TEST(Trim, RemovesOnlyAsciiSpacesAroundTheText) {
  EXPECT_EQ(Trim("  a b  "), "a b");
  EXPECT_EQ(Trim("\ta "), "\ta");
  EXPECT_EQ(Trim("\xE3\x80\x80x"), "\xE3\x80\x80x");
  // Unlike Trim, this one removes the ideographic space too.
  EXPECT_EQ(TrimWide("\xE3\x80\x80x "), "x");
}

TEST(IsValidUtf8, AcceptsWellFormedTextOnly) {
  EXPECT_TRUE(IsValidUtf8(""));
  EXPECT_TRUE(IsValidUtf8("abc"));
  EXPECT_TRUE(IsValidUtf8("日本語 ﾌｧｲﾙ \xF0\x9F\x98\x80"));
  EXPECT_FALSE(IsValidUtf8("caf\xE9"));       // Latin-1
  EXPECT_FALSE(IsValidUtf8("\x83\x5C"));      // Shift_JIS
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // overlong "/"
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // a surrogate
  EXPECT_FALSE(IsValidUtf8("\xE6\x97"));      // cut short
}

TEST(GroupThousands, GroupsInThrees) {
  EXPECT_EQ(GroupThousands(0, ","), "0");
  EXPECT_EQ(GroupThousands(999, ","), "999");
  EXPECT_EQ(GroupThousands(1234, ","), "1,234");
  EXPECT_EQ(GroupThousands(32767, "."), "32.767");
  EXPECT_EQ(GroupThousands(1234567, ","), "1,234,567");
}

}  // namespace
}  // namespace quandor
