#pragma once
// SPDX-License-Identifier: MIT
// Comparing file names and paths without regard to case, as Windows compares them: the
// order of the file list and of the chosen-files list, and the case folding the wildcard
// matcher uses. A name is folded once into a key; keys compare byte by byte.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace quandor {

// The next character of UTF-8 text at `pos` (advanced past it). Only well-formed sequences
// are decoded; each byte of anything else (a stray or truncated sequence, an overlong form
// such as C0 AA, a surrogate, a code past U+10FFFF) stands for itself as U+DC80..U+DCFF,
// so it never turns into another character and any text has a stable order.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// The case-blind form of a character: the system's simple upper-case mapping, so two
// characters are the same exactly when Windows takes them as the same; the ASCII capitals
// are then written small, which keeps "_" and the other signs between "Z" and "a" before
// the letters in the order.
char32_t FoldCase(char32_t c);

// Appends the key of a name: its characters folded, written as UTF-8 (a byte standing for
// itself in the same three-byte form as its U+DC80..U+DCFF value). UTF-8 keeps the order of
// the values, so keys compare byte by byte as the folded characters do. A run of ASCII is
// folded eight bytes at a time, and a character of a page without case
// (platform::CaselessPage: most kana and kanji) is copied as it is, asking no table.
void AppendNameKey(std::string_view name, std::string& key);
std::string NameKey(std::string_view name);

// Order by key; names with equal keys are ordered by their exact text.
// Negative, zero or positive like strcmp; zero only for identical texts.
int CompareNames(std::string_view a, std::string_view b);

struct NameLess {
  bool operator()(std::string_view a, std::string_view b) const { return CompareNames(a, b) < 0; }
};

// Names folded once, then put in order. Only the first sixteen bytes of each key are kept:
// most comparisons end there, and the rest compare by CompareNames on the names themselves.
// The names stay where the caller keeps them and are known here by their place, so only
// those that end up in the result are copied.
class KeyedNames {
 public:
  // Folds `name` (the caller's name at `place`) and keeps it when `wanted(key)` holds. True
  // when kept.
  template <typename Wanted>
  bool KeepIf(std::size_t place, std::string_view name, Wanted&& wanted) {
    if (!wanted(Fold(name))) return false;
    Commit(place);
    return true;
  }
  // Keeps the name whatever its key; only the key's head is folded.
  void Keep(std::size_t place, std::string_view name);
  std::size_t size() const { return entries_.size(); }
  // Room for this many names.
  void reserve(std::size_t count) { entries_.reserve(count); }
  // The places of the kept names by CompareNames; only the first `limit` of that order when
  // more were kept, found without ordering the rest. `names` are the caller's names.
  std::vector<std::size_t> TakeOrder(const std::vector<std::string>& names,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());

 private:
  std::string_view Fold(std::string_view name);  // valid until the next Fold
  void Commit(std::size_t place);                // keeps the name last folded

  struct Entry {
    // The key's first sixteen bytes, big-endian, zero-padded.
    std::uint64_t head[2];
    std::size_t place;  // in the caller's names
  };
  std::string key_;  // the key folded last
  std::vector<Entry> entries_;
};

// The places of `names` by CompareNames, only the first `limit` of that order; the names
// stay as they are.
std::vector<std::size_t> NameOrderOf(const std::vector<std::string>& names,
                                     std::size_t limit = std::numeric_limits<std::size_t>::max());

// Sorts by CompareNames, keeping only the first `limit` names of that order.
void SortNames(std::vector<std::string>& names,
               std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace quandor
