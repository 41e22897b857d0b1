// SPDX-License-Identifier: MIT
#include "browser/NameOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "browser/ChosenListState.h"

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
  EXPECT_LT(CompareNames("/a/b/c1", "/a/b/C2"), 0);
  // A difference inside a multi-byte character is compared as that character.
  EXPECT_LT(CompareNames("x\xC3\xA0", "x\xC3\xA1"), 0);
}

// Names that stress the order: case variants in several scripts, Japanese, bytes that are
// not UTF-8, long shared beginnings and names that begin other names.
std::vector<std::string> MixedNames(std::size_t count) {
  const char* pieces[] = {"a",   "A",   "b",   "_",   ".",   "~",   "file0000", "FILE0000",
                          "\xE3\x81\x82",             // hiragana a
                          "\xE3\x82\xA2",             // katakana a
                          "\xEF\xBD\xB1",             // half-width katakana a
                          "\xE6\xBC\xA2",             // kanji
                          "\xCE\xAC", "\xCE\x86",     // Greek alpha with tonos, both cases
                          "\xC3\xA9", "\xC3\x89",     // e acute, both cases
                          "\xF0\x90\x90\x80",         // Deseret, beyond 16 bits
                          "\xC0\xAA", "\xFF", "\x80"};  // not UTF-8
  std::vector<std::string> names;
  std::uint32_t seed = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    std::string name;
    seed = seed * 1103515245 + 12345;
    const std::size_t length = 1 + (seed >> 16) % 5;
    for (std::size_t k = 0; k < length; ++k) {
      seed = seed * 1103515245 + 12345;
      name += pieces[(seed >> 16) % std::size(pieces)];
    }
    names.push_back(name);
  }
  return names;
}

TEST(NameOrderTest, KeyOrderIsTheComparisonOrderAndALimitKeepsTheFirstNames) {
  const std::vector<std::string> names = MixedNames(3000);
  std::vector<std::string> compared = names;
  std::stable_sort(compared.begin(), compared.end(), NameLess{});
  std::vector<std::string> keyed = names;
  SortNames(keyed);
  EXPECT_EQ(keyed, compared);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{700}, names.size()}) {
    std::vector<std::string> first = names;
    SortNames(first, limit);
    EXPECT_EQ(first, std::vector<std::string>(compared.begin(), compared.begin() + limit))
        << "limit " << limit;
  }
}

TEST(NameOrderTest, CapitalAndSmallFormsShareAKeyInEveryScript) {
  // Greek with tonos, Armenian, Cyrillic with upturn, circled letters, Deseret.
  EXPECT_EQ(NameKey("\xCE\x86\xCE\xA1"), NameKey("\xCE\xAC\xCF\x81"));
  EXPECT_EQ(NameKey("\xD4\xB1\xD2\x90"), NameKey("\xD5\xA1\xD2\x91"));
  EXPECT_EQ(NameKey("\xE2\x92\xB6x"), NameKey("\xE2\x93\x90X"));
  EXPECT_EQ(NameKey("\xF0\x90\x90\x80"), NameKey("\xF0\x90\x90\xA8"));
  EXPECT_NE(NameKey("\xC0\xAA"), NameKey("*"));
  EXPECT_NE(NameKey("\xE3\x81\x82"), NameKey("\xE3\x82\xA2"));
  EXPECT_LT(CompareNames("\xCE\x86x", "\xCE\xACy"), 0);
  EXPECT_GT(CompareNames("\xCE\xAC", "\xCE\x86"), 0);  // equal keys: the exact text decides
}

// Final sigma and the micro sign have no capital of their own, as on Windows: each sorts by
// itself, final sigma after every Greek letter, the micro sign before the Latin letters with
// accents.
TEST(NameOrderTest, SecondSmallFormsSortByThemselves) {
  std::vector<std::string> names{
      "\xCE\xB1\xCF\x82",  // alpha, final sigma
      "\xCE\xB1\xCF\x89",  // alpha, omega
      "\xCE\xB1\xCF\x83",  // alpha, sigma
      "\xCE\x91\xCE\xA3",  // capital alpha, capital sigma
      "\xCE\xBC",          // mu
      "\xC3\x89",          // capital e acute
      "\xC2\xB5",          // micro sign
  };
  SortNames(names);
  const std::vector<std::string> expected{
      "\xC2\xB5",         "\xC3\x89",         "\xCE\x91\xCE\xA3", "\xCE\xB1\xCF\x83",
      "\xCE\xB1\xCF\x89", "\xCE\xB1\xCF\x82", "\xCE\xBC"};
  EXPECT_EQ(names, expected);
  EXPECT_NE(NameKey("\xCF\x82"), NameKey("\xCF\x83"));
}

// The key as documented, character by character: each character folded, written as UTF-8.
std::string KeyByCharacters(std::string_view name) {
  std::string key;
  for (std::size_t pos = 0; pos < name.size();) {
    const char32_t c = FoldCase(NextCodePoint(name, pos));
    if (c < 0x80) {
      key += static_cast<char>(c);
    } else if (c < 0x800) {
      key += static_cast<char>(0xC0 | (c >> 6));
      key += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      key += static_cast<char>(0xE0 | (c >> 12));
      key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      key += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      key += static_cast<char>(0xF0 | (c >> 18));
      key += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      key += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      key += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return key;
}

// Keys are folded a run of ASCII at a time and the common characters of two and three
// bytes on a short path: every ASCII byte at every place in a run, and the sequences at the
// edges of those paths, give the key that folding one character at a time gives.
TEST(NameOrderTest, KeysFoldEveryCharacterAsOneByOneFolding) {
  std::string ascii;
  for (int c = 1; c < 0x80; ++c) ascii += static_cast<char>(c);
  const char* around[] = {"",
                          "\xC3\xA9",          // e acute
                          "\xE3\x81\x82",      // hiragana a
                          "\xEF\xBD\x81",      // full-width a
                          "\xE0\xA0\x80",      // U+0800, the first of three bytes
                          "\xE0\x80\xAE",      // an overlong "."
                          "\xED\x9F\xBF",      // U+D7FF, the last before the surrogates
                          "\xED\xA0\x80",      // a surrogate
                          "\xC2\x80",          // U+0080, the first of two bytes
                          "\xC1\xBF",          // an overlong DEL
                          "\xF0\x90\x90\xA8",  // Deseret, four bytes
                          "\xE3\x81",          // cut short
                          "\xC3",              // cut short
                          "\x80\xFF"};
  for (const char* edge : around) {
    for (std::size_t shift = 0; shift < 9; ++shift) {
      const std::string name =
          std::string(edge) + ascii.substr(shift) + edge + ascii.substr(0, shift) + edge;
      EXPECT_EQ(NameKey(name), KeyByCharacters(name)) << "shift " << shift;
    }
  }
}

// The old entries' rows after a merge are where their marks go.
TEST(NameOrderTest, MergeKeepsOrderAndTellsWhereOldEntriesWent) {
  struct Rows : ChosenListView {
    void InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override {
      change();
      marks.Inserted(runs);
    }
    void RemoveRows(const std::vector<RowRun>&, const std::function<void()>& change) override {
      change();
    }
    void RemoveAll(const std::function<void()>& change) override { change(); }
    ChosenMarks marks;
  } rows;
  ChosenListState state(rows);
  state.Add({{"b", "d", "f"}});
  rows.marks.marks.assign(3, true);
  state.Add({{"e", "a", "D", "g"}});
  const std::vector<std::string>& entries = state.Entries();
  std::vector<std::size_t> moved;
  for (std::size_t row = 0; row < rows.marks.marks.size(); ++row) {
    if (rows.marks.marks[row]) moved.push_back(row);
  }
  EXPECT_EQ(entries, (std::vector<std::string>{"a", "b", "D", "d", "e", "f", "g"}));
  EXPECT_EQ(moved, (std::vector<std::size_t>{1, 3, 5}));
}

}  // namespace
}  // namespace quandor
