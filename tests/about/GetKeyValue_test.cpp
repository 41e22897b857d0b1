// SPDX-License-Identifier: MIT
#include "about/GetKeyValue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace quandor {
namespace {

// The buffer starts as all zeros, so bytes shorter than it are followed by a NUL. Bytes beyond its
// end are dropped, and input of exactly its size leaves no NUL at all.
platform::RegistryBuffer BufferWith(std::string_view bytes) {
  platform::RegistryBuffer buffer{};
  for (std::size_t i = 0; i < bytes.size() && i < buffer.size(); ++i) {
    buffer[i] = static_cast<unsigned char>(bytes[i]);
  }
  return buffer;
}

TEST(RegistryValueText, TurnsTheBufferIntoTextByType) {
  constexpr std::uint32_t kBinary = 3;
  struct Case {
    const char* what;
    std::uint32_t type;
    // A view with its own length, so that NULs inside the sample bytes reach the buffer instead of
    // ending the text.
    std::string_view bytes;
    const char* before;
    const char* text;
  };
  using namespace std::string_view_literals;
  // Bytes 12 34 read last to first give hexadecimal 3412, which is 13330. Bytes 05 01 give the
  // digits "1" and "5", so 15 hexadecimal, which is 21. When the first byte is 0 no digits are
  // collected and the bare prefix "&h" remains.
  const Case cases[] = {
      {"a text value", platform::kRegSz, "C:\\Tools\\info.exe"sv, "", "C:\\Tools\\info.exe"},
      {"text cut before its first NUL", platform::kRegSz, "abc\0def"sv, "", "abc"},
      {"an empty text", platform::kRegSz, ""sv, "old", ""},
      {"a number: bytes last to first", platform::kRegDword, "\x12\x34\0\0"sv, "", "13330"},
      {"digits without leading zeros", platform::kRegDword, "\x05\x01\0\0"sv, "", "21"},
      {"the largest number", platform::kRegDword, "\xFF\xFF\xFF\xFF"sv, "", "4294967295"},
      {"a number whose low byte is 0 ends at once", platform::kRegDword, "\0\x01"sv, "", "&h"},
      {"another type leaves the text", kBinary, "\x01\x02"sv, "kept", "kept"},
  };
  for (const Case& c : cases) {
    std::string KeyVal = c.before;
    EXPECT_EQ(RegistryValueText(c.type, BufferWith(c.bytes), KeyVal), KeyValueStatus::Read)
        << c.what;
    EXPECT_EQ(KeyVal, c.text) << c.what;
  }
}

// The result is the same for text, number and binary (3): the missing NUL decides before the type
// is looked at, and the old text is cleared.
TEST(RegistryValueText, ABufferWithNoNulGivesNoText) {
  const std::string full(platform::kRegistryBufferSize, 'A');
  for (std::uint32_t type : {platform::kRegSz, platform::kRegDword, 3u}) {
    std::string KeyVal = "old";
    EXPECT_EQ(RegistryValueText(type, BufferWith(full), KeyVal), KeyValueStatus::Unusable);
    EXPECT_EQ(KeyVal, "");
  }
  // One byte short of the whole buffer leaves a NUL at the end: still text.
  std::string KeyVal;
  EXPECT_EQ(RegistryValueText(platform::kRegSz, BufferWith(full.substr(1)), KeyVal),
            KeyValueStatus::Read);
  EXPECT_EQ(KeyVal.size(), platform::kRegistryBufferSize - 1);
}

// Sixteen digits F are the largest 64-bit value; a seventeenth digit no longer fits, so that text
// comes back unchanged. Prefix and digits may be in either case.
TEST(FormatHexNumber, WritesHexadecimalTextInDecimal) {
  EXPECT_EQ(FormatHexNumber("&h0"), "0");
  EXPECT_EQ(FormatHexNumber("&h1A"), "26");
  EXPECT_EQ(FormatHexNumber("&hff"), "255");
  EXPECT_EQ(FormatHexNumber("&HFFFFFFFFFFFFFFFF"), "18446744073709551615");
  // Anything that is not such a number stays as it is.
  EXPECT_EQ(FormatHexNumber("&h"), "&h");
  EXPECT_EQ(FormatHexNumber("&h1G"), "&h1G");
  EXPECT_EQ(FormatHexNumber("12"), "12");
  EXPECT_EQ(FormatHexNumber("&h10000000000000000"), "&h10000000000000000");
}

#ifndef _WIN32
TEST(GetKeyValue, FindsNothingWithoutARegistry) {
  std::string KeyVal = "old";
  EXPECT_FALSE(GetKeyValue(platform::kHKeyLocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                           "PATH", KeyVal));
  EXPECT_EQ(KeyVal, "");
}
#endif

}  // namespace
}  // namespace quandor
