// SPDX-License-Identifier: MIT
#include "platform/EscapedUtf16.h"

namespace platform {
namespace {

constexpr char32_t kNoCode = 0xFFFFFFFF;

// The code point of the well-formed UTF-8 sequence at the front of bytes and its length;
// kNoCode when the first byte does not begin one (overlong forms, surrogates and codes past
// U+10FFFF included).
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
    return kNoCode;
  }
  if (extra >= bytes.size()) return kNoCode;
  for (std::size_t k = 1; k <= extra; ++k) {
    const auto t = static_cast<unsigned char>(bytes[k]);
    if ((t & 0xC0) != 0x80) return kNoCode;
    code = (code << 6) | (t & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return kNoCode;
  length = extra + 1;
  return code;
}

void AppendUtf8(std::string& out, char32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string ToEscapedUtf16(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  while (!bytes.empty()) {
    std::size_t length = 0;
    const char32_t code = TakeUtf8(bytes, length);
    if (code == kNoCode) {
      // Only bytes from 0x80 up can fail to begin a sequence.
      units += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[0]));
    } else if (code >= 0x10000) {
      units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
      units += static_cast<char16_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      units += static_cast<char16_t>(code);
    }
    bytes.remove_prefix(length);
  }
  return units;
}

std::string FromEscapedUtf16(std::u16string_view units) {
  std::string out;
  out.reserve(units.size() * 3 / 2);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t u = units[i];
    if (IsHigh(u) && i + 1 < units.size() && IsLow(units[i + 1])) {
      AppendUtf8(out, 0x10000 + ((char32_t{u} - 0xD800) << 10) + (char32_t{units[i + 1]} - 0xDC00));
      ++i;
    } else if (u >= 0xDC80 && u <= 0xDCFF) {
      out += static_cast<char>(u - 0xDC00);
    } else if (IsHigh(u) || IsLow(u)) {
      AppendUtf8(out, 0xFFFD);
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

}  // namespace platform
