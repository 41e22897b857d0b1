// SPDX-License-Identifier: MIT
#include "platform/CaseMapping.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

TEST(SimpleUpperCase, MapsOneCharacterToOneAndLeavesTheRest) {
  struct Case {
    char32_t in;
    char32_t out;
  };
  const Case cases[] = {
      {U'a', U'A'},         {U'A', U'A'},         {U'1', U'1'},
      {0x00E9, 0x00C9},     // e acute
      {0x03AC, 0x0386},     // Greek alpha with tonos
      {0x0491, 0x0490},     // Ukrainian ghe with upturn
      {0x24D0, 0x24B6},     // circled a
      {0xFF41, 0xFF21},     // full-width a
      {0x10428, 0x10400},   // Deseret, beyond 16 bits
      {0x00DF, 0x00DF},     // sharp s: no one-character capital
      {0x3042, 0x3042},     // hiragana a: no case
      {0xDC80, 0xDC80},     // a surrogate is no character
      {0x110000, 0x110000}  // past the last character
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(c.in)), static_cast<unsigned>(c.out))
        << std::hex << static_cast<unsigned>(c.in);
  }
}

// A second small form of a letter, a title-case letter or a combining mark whose upper case
// lowers to another character has no capital of its own: Windows leaves it as it is.
TEST(SimpleUpperCase, OnlyMappingsThatFoldBackAreUpperCased) {
  const char32_t unchanged[] = {
      0x03C2,  // final sigma (sigma folds to capital sigma)
      0x00B5,  // micro sign (not Greek mu)
      0x0131,  // dotless i
      0x017F,  // long s
      0x01C5,  // title-case D with small z with caron
      0x0345,  // combining Greek ypogegrammeni
      0x03D0,  // Greek beta symbol
      0x03F5,  // Greek lunate epsilon symbol
      0x1C80,  // Cyrillic rounded ve
      0x1E9B,  // long s with dot above
      0x1FBE,  // Greek prosgegrammeni
  };
  for (const char32_t c : unchanged) {
    EXPECT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(c)), static_cast<unsigned>(c))
        << std::hex << static_cast<unsigned>(c);
  }
  EXPECT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(0x03C3)), 0x03A3u);  // sigma
  EXPECT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(0x03BC)), 0x039Cu);  // mu
  EXPECT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(0x01C6)), 0x01C4u);  // dz caron
}

// A page said to be caseless holds no character with another upper-case form; the pages of
// kana and kanji are caseless, those of Latin, Greek and the full-width forms are not.
TEST(SimpleUpperCase, CaselessPagesHoldNoCasedCharacter) {
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (platform::CaselessPage(c)) {
      ASSERT_EQ(static_cast<unsigned>(platform::SimpleUpperCase(c)), static_cast<unsigned>(c))
          << std::hex << static_cast<unsigned>(c);
    }
  }
  for (const char32_t c : {0x3042, 0x30A2, 0x4E00, 0x6F22, 0x9F00}) {
    EXPECT_TRUE(platform::CaselessPage(c)) << std::hex << static_cast<unsigned>(c);
  }
  for (const char32_t c : {0x0061, 0x00E9, 0x03B1, 0x0430, 0xFF41, 0x10428}) {
    EXPECT_FALSE(platform::CaselessPage(c)) << std::hex << static_cast<unsigned>(c);
  }
}

}  // namespace
}  // namespace quandor
