#pragma once
// SPDX-License-Identifier: MIT
// Small text helpers shared by every subsystem. Text is UTF-8 in std::string.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quandor {

// Removes leading and trailing ASCII spaces, the way the program trims box and table texts.
std::string Trim(std::string_view text);

// Like Trim, but also removes the full-width space U+3000 that a Japanese input method types.
std::string TrimWide(std::string_view text);

// Reads a whole number in the signed 16-bit range the way a box text is read: spaces
// (ASCII and U+3000) around it ignored, an optional sign, decimal digits. Full-width digits
// and the full-width plus and minus count as their ASCII forms. Anything else: nullopt.
std::optional<int16_t> ParseWhole16(std::string_view text);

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

// Decimal digits grouped in threes with the given separator ("#,0").
std::string GroupThousands(long long value, std::string_view separator);

}  // namespace quandor
