// SPDX-License-Identifier: MIT
#include "platform/win32/Utf16.h"

#include <windows.h>

namespace platform::win32 {

// Each conversion calls the system twice, once to measure the result and once to fill a string of
// exactly that size, and input that is empty or cannot be measured gives an empty string.
std::wstring Widen(const std::string& utf8, bool* valid) {
  if (valid) *valid = true;
  if (utf8.empty()) return {};
  const int size = static_cast<int>(utf8.size());
  // The strict pass only measures and sets the flag; the lenient conversion below runs either way,
  // so the caller gets text even when `valid` is false.
  if (valid &&
      MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), size, nullptr, 0) <= 0) {
    *valid = false;
  }
  const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
  return wide;
}

std::string Narrow(const wchar_t* utf16, int length) {
  if (length <= 0) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, utf16, length, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return {};
  std::string utf8(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16, length, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

std::string Narrow(const std::wstring& utf16) {
  return Narrow(utf16.data(), static_cast<int>(utf16.size()));
}

}  // namespace platform::win32
