#pragma once
// Comparing file names and paths without regard to case: the order of the file list and of
// the chosen-files list, and the case folding the wildcard matcher uses.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quandor {

// The next character of UTF-8 text at `pos` (advanced past it). A byte that does not start a
// valid sequence stands for itself as U+DC80..U+DCFF, so any text has a stable order.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Simple lower-case folding: ASCII, Latin-1, Latin Extended-A, Greek, Cyrillic and the
// full-width Latin letters. Other characters are their own fold.
char32_t FoldCase(char32_t c);

// Order by folded characters; names equal when folded are ordered by their exact text.
// Negative, zero or positive like strcmp; zero only for identical texts.
int CompareNames(std::string_view a, std::string_view b);

struct NameLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
};

// Sorts by CompareNames (cheaply when already sorted).
void SortNames(std::vector<std::string>& names);

}  // namespace quandor

namespace quandor {

// Merges `batch` (any order) into the sorted `entries` in one pass. Returns, for each old
// entry, its index after the merge, so marks kept by index can follow their entries.
std::vector<std::size_t> MergeSorted(std::vector<std::string>& entries,
                                     std::vector<std::string> batch);

}  // namespace quandor
