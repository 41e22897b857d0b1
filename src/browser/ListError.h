#pragma once
// SPDX-License-Identifier: MIT
// How a list setter reports a refusal: the platform's error number and its standard text.
#include <cstddef>
#include <string>

namespace quandor {

struct ListError {
  int number = 0;
  std::string text;
  explicit operator bool() const { return number != 0 || !text.empty(); }
};

// The error for a platform error number, with the platform's text for it.
ListError ErrorFor(int number);

// Counts and indexes of the lists are signed 16-bit numbers: no list holds more.
inline constexpr std::size_t kMaxListEntries = 32767;

}  // namespace quandor
