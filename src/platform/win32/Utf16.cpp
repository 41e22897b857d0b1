// SPDX-License-Identifier: MIT
#include "platform/win32/Utf16.h"

#include <string_view>

#include "platform/Utf8.h"

namespace platform::win32 {
namespace {

bool IsHigh(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The surrogate that three bytes at `at` stand for (ED A0..BF 80..BF), or 0.
unsigned SurrogateAt(std::string_view bytes, std::size_t at) {
  if (at + 2 >= bytes.size() || static_cast<unsigned char>(bytes[at]) != 0xED) return 0;
  const auto second = static_cast<unsigned char>(bytes[at + 1]);
  const auto third = static_cast<unsigned char>(bytes[at + 2]);
  if (second < 0xA0 || second > 0xBF || third < 0x80 || third > 0xBF) return 0;
  return 0xD000u | ((second & 0x3Fu) << 6) | (third & 0x3Fu);
}

}  // namespace

std::wstring Widen(const std::string& utf8, bool* valid) {
  if (valid) *valid = true;
  std::wstring wide;
  wide.reserve(utf8.size());
  const std::string_view bytes(utf8);
  for (std::size_t at = 0; at < bytes.size();) {
    if (const unsigned surrogate = SurrogateAt(bytes, at)) {
      wide += static_cast<wchar_t>(surrogate);
      at += 3;
      continue;
    }
    std::size_t length = 1;
    const char32_t c = quandor::TakeUtf8(bytes.substr(at), length);
    at += length;
    if (c == quandor::kNotUtf8) {
      if (valid) *valid = false;
      wide += L'\xFFFD';
    } else if (c >= 0x10000) {
      wide += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      wide += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      wide += static_cast<wchar_t>(c);
    }
  }
  return wide;
}

std::string Narrow(const wchar_t* utf16, int length) {
  std::string utf8;
  if (length <= 0) return utf8;
  utf8.reserve(static_cast<std::size_t>(length));
  char out[4];
  for (int i = 0; i < length; ++i) {
    char32_t c = static_cast<unsigned>(utf16[i]) & 0xFFFF;
    if (IsHigh(c) && i + 1 < length && IsLow(static_cast<unsigned>(utf16[i + 1]) & 0xFFFF)) {
      c = 0x10000 + ((c - 0xD800) << 10) + ((static_cast<unsigned>(utf16[++i]) & 0xFFFF) - 0xDC00);
    }
    // A lone surrogate comes out as its value's three bytes, which WriteUtf8 gives too.
    utf8.append(out, quandor::WriteUtf8(c, out));
  }
  return utf8;
}

std::string Narrow(const std::wstring& utf16) {
  return Narrow(utf16.data(), static_cast<int>(utf16.size()));
}

bool HasLoneSurrogate(const std::wstring& utf16) {
  for (std::size_t i = 0; i < utf16.size(); ++i) {
    const unsigned unit = static_cast<unsigned>(utf16[i]) & 0xFFFF;
    if (IsHigh(unit) && i + 1 < utf16.size() && IsLow(static_cast<unsigned>(utf16[i + 1]) & 0xFFFF)) {
      ++i;
    } else if (IsHigh(unit) || IsLow(unit)) {
      return true;
    }
  }
  return false;
}

}  // namespace platform::win32
