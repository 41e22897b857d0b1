// SPDX-License-Identifier: MIT
// Upper-casing by the system itself. The whole Basic Multilingual Plane goes through one
// LCMapStringEx call on first use; characters beyond it (rare in names) are asked one by one.
#include "platform/CaseMapping.h"

#include <windows.h>

#include <vector>

namespace platform {
namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

std::vector<wchar_t> UpperCasedPlane() {
  std::vector<wchar_t> plane(0x10000);
  for (char32_t c = 0; c < 0x10000; ++c) plane[c] = static_cast<wchar_t>(c);
  // Surrogates alone are no characters, nor is U+0000: they stay as they are.
  std::vector<wchar_t> chars;
  chars.reserve(0x10000);
  for (char32_t c = 1; c < 0x10000; ++c) {
    if (!IsSurrogate(c)) chars.push_back(static_cast<wchar_t>(c));
  }
  std::vector<wchar_t> upper(chars.size());
  const int size = static_cast<int>(chars.size());
  // Upper-casing maps one character to one, so the result lines up with the input.
  if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, chars.data(), size, upper.data(),
                      size, nullptr, nullptr, 0) == size) {
    for (std::size_t i = 0; i < chars.size(); ++i) plane[chars[i]] = upper[i];
    return plane;
  }
  // Refused as a whole: ask character by character, once.
  for (const wchar_t c : chars) {
    wchar_t one = c;
    if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, &c, 1, &one, 1, nullptr, nullptr,
                        0) == 1) {
      plane[c] = one;
    }
  }
  return plane;
}

const std::vector<wchar_t>& Plane() {
  static const std::vector<wchar_t> plane = UpperCasedPlane();
  return plane;
}

// Per page of the plane: whether each of its characters is its own upper case.
std::vector<bool> CaselessPages() {
  const std::vector<wchar_t>& plane = Plane();
  std::vector<bool> caseless(0x100, true);
  for (char32_t c = 0; c < 0x10000; ++c) {
    if (static_cast<char32_t>(plane[c]) != c) caseless[c >> 8] = false;
  }
  return caseless;
}

}  // namespace

bool CaselessPage(char32_t c) {
  static const std::vector<bool> pages = CaselessPages();
  return c < 0x10000 ? pages[c >> 8] : c > 0x10FFFF;
}

char32_t SimpleUpperCase(char32_t c) {
  const std::vector<wchar_t>& plane = Plane();
  if (c < 0x10000) return IsSurrogate(c) ? c : plane[c];
  if (c > 0x10FFFF) return c;
  const char32_t offset = c - 0x10000;
  const wchar_t pair[2] = {static_cast<wchar_t>(0xD800 + (offset >> 10)),
                           static_cast<wchar_t>(0xDC00 + (offset & 0x3FF))};
  wchar_t upper[2] = {};
  if (::LCMapStringEx(LOCALE_NAME_INVARIANT, LCMAP_UPPERCASE, pair, 2, upper, 2, nullptr, nullptr,
                      0) != 2 ||
      upper[0] < 0xD800 || upper[0] > 0xDBFF || upper[1] < 0xDC00 || upper[1] > 0xDFFF) {
    return c;
  }
  return 0x10000 + ((static_cast<char32_t>(upper[0]) - 0xD800) << 10) +
         (static_cast<char32_t>(upper[1]) - 0xDC00);
}

}  // namespace platform
