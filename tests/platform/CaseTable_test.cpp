// SPDX-License-Identifier: MIT
// The upper-case table by which the Linux side folds names (generated from the Unicode data)
// against SimpleUpperCase, for every character. On Linux that checks the table's lookup; on
// Windows, where the table is only data in this test, it checks that the system takes
// exactly the same characters as the same.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/CaseMapping.h"
#ifdef QUANDOR_CASE_TABLE_DATA
#include "platform/posix/CaseTable.h"
#endif

namespace quandor {
namespace {

constexpr char32_t kCodeSpace = 0x110000;

std::string Hex(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

TEST(CaseTable, SystemUpperCasesEveryCharacterAsTheTable) {
#ifndef QUANDOR_CASE_TABLE_DATA
  GTEST_SKIP() << "UnicodeData.txt was not found when this was built";
#else
  std::vector<char32_t> table(kCodeSpace);
  for (char32_t c = 0; c < kCodeSpace; ++c) table[c] = c;
  for (std::size_t i = 0; i < platform::posix::kUpperCasePairCount; ++i) {
    table[platform::posix::kUpperCasePairs[i].from] = platform::posix::kUpperCasePairs[i].to;
  }
  std::string differences;
  int count = 0;
  for (char32_t c = 0; c < kCodeSpace; ++c) {
    const char32_t system = platform::SimpleUpperCase(c);
    if (system == table[c]) continue;
    ++count;
    differences += " " + Hex(c) + ":" + Hex(table[c]) + "/" + Hex(system);
  }
  EXPECT_EQ(count, 0) << "character:table/system" << differences;
#endif
}

}  // namespace
}  // namespace quandor
