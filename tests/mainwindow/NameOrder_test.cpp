/*
 * Pins the order of file names: case is ignored first, and exact text decides only between names
 * that are otherwise equal. SortNames and CompareNames are held to that order, and MergeSorted
 * must keep it while adding unsorted names to a sorted list.
 */
#include "mainwindow/NameOrder.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

TEST(NameOrderTest, IgnoresCaseAndBreaksTiesByExactText) {
  std::vector<std::string> names{
      "b.txt", "B.txt", "a.TXT", "_x", "A.txt", "\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89",
      "a",     "ab",    "Z"};
  SortNames(names);
  const std::vector<std::string> expected{"_x",
                                          "a",
                                          "A.txt",
                                          "a.TXT",
                                          "ab",
                                          "B.txt",
                                          "b.txt",
                                          "Z",
                                          "\xC3\x89T\xC3\x89",
                                          "\xC3\xA9t\xC3\xA9"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(CompareNames("same", "same"), 0);
  // By exact bytes "C2" would come first, since 'C' is below 'c'; with case ignored, 1 against 2
  // decides.
  EXPECT_LT(CompareNames("/a/b/c1", "/a/b/C2"), 0);
  // A difference inside a multi-byte character is compared as that character.
  EXPECT_LT(CompareNames("x\xC3\xA0", "x\xC3\xA1"), 0);
}

TEST(NameOrderTest, MergeKeepsOrderAndTellsWhereOldEntriesWent) {
  std::vector<std::string> entries{"b", "d", "f"};
  const auto moved = MergeSorted(entries, {"e", "a", "D", "g"});
  EXPECT_EQ(entries, (std::vector<std::string>{"a", "b", "D", "d", "e", "f", "g"}));
  // One new index per old entry, in the old order: b moves from 0 to 1, d from 1 to 3, f from 2 to
  // 5.
  EXPECT_EQ(moved, (std::vector<std::size_t>{1, 3, 5}));
}

}  // namespace
}  // namespace quandor
