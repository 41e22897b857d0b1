#pragma once
// SPDX-License-Identifier: MIT
// UTF-8, the form every text takes inside the program: checking, decoding and encoding.
#include <cstddef>
#include <string_view>

namespace quandor {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or codes past
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The code point that `bytes` (not empty) begins with and its `length` in bytes; kNotUtf8, with
// length 1, when the first byte does not begin one (overlong forms, surrogates and codes past
// U+10FFFF included).
inline constexpr char32_t kNotUtf8 = 0xFFFFFFFF;
char32_t TakeUtf8(std::string_view bytes, std::size_t& length);

// Writes code point `c` (at most U+10FFFF) as UTF-8 at `out` (room for 4 bytes); returns the
// end. Inline: name keys are folded through it one character at a time.
inline char* WriteUtf8(char32_t c, char* out) {
  if (c < 0x80) {
    *out++ = static_cast<char>(c);
  } else if (c < 0x800) {
    *out++ = static_cast<char>(0xC0 | (c >> 6));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    *out++ = static_cast<char>(0xE0 | (c >> 12));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  } else {
    *out++ = static_cast<char>(0xF0 | (c >> 18));
    *out++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

}  // namespace quandor
