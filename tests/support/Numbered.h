#pragma once
// SPDX-License-Identifier: MIT
// A word followed by a number in decimal: "F12", "f10042". Built by appending, because GCC 12
// warns (-Wrestrict, a false alarm) about "word" + std::to_string(n) in optimised builds.
#include <string>
#include <string_view>

namespace quandor::test {

inline std::string Numbered(std::string_view word, long long number) {
  std::string text(word);
  text += std::to_string(number);
  return text;
}

}  // namespace quandor::test
