// SPDX-License-Identifier: MIT
#include "platform/Utf8.h"

namespace quandor {

char32_t TakeUtf8(std::string_view bytes, std::size_t& length) {
  const auto c = static_cast<unsigned char>(bytes[0]);
  length = 1;
  if (c < 0x80) return c;
  std::size_t extra = 0;
  char32_t min = 0;
  char32_t code = 0;
  if (c >= 0xC2 && c <= 0xDF) {
    extra = 1, min = 0x80, code = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    extra = 2, min = 0x800, code = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    extra = 3, min = 0x10000, code = c & 0x07;
  } else {
    return kNotUtf8;
  }
  if (extra >= bytes.size()) return kNotUtf8;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto t = static_cast<unsigned char>(bytes[k]);
    if ((t & 0xC0) != 0x80) return kNotUtf8;
    code = (code << 6) | (t & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kNotUtf8;
  length = extra + 1;
  return code;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t length = 0;
  for (std::size_t i = 0; i < s.size(); i += length) {
    if (TakeUtf8(s.substr(i), length) == kNotUtf8) return false;
  }
  return true;
}

}  // namespace quandor
