// SPDX-License-Identifier: MIT
#include "platform/EscapedUtf16.h"

#include "platform/Utf8.h"

namespace platform {
namespace {

void AppendUtf8(std::string& out, char32_t code) {
  char bytes[4];
  out.append(bytes, quandor::WriteUtf8(code, bytes));
}

bool IsHigh(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsLow(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

std::u16string ToEscapedUtf16(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size());
  while (!bytes.empty()) {
    std::size_t length = 0;
    const char32_t code = quandor::TakeUtf8(bytes, length);
    if (code == quandor::kNotUtf8) {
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
