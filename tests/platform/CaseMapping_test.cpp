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

}  // namespace
}  // namespace quandor
