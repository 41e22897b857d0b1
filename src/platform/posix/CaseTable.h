#pragma once
// SPDX-License-Identifier: MIT
// The simple upper-case mappings of the Unicode character database, generated at build time
// (cmake/UnicodeCase.cmake) into CaseTable.cpp: pairs of character and upper-case form,
// ordered by character.
#include <cstddef>

namespace platform::posix {

struct CasePair {
  char32_t from;
  char32_t to;
};

extern const CasePair kUpperCasePairs[];
extern const std::size_t kUpperCasePairCount;

}  // namespace platform::posix
