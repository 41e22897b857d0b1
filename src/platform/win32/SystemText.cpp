// SPDX-License-Identifier: MIT
// Text and errors on Windows: the ANSI code page, FormatMessage and the user's locale.
#include "platform/SystemText.h"

#include <windows.h>

#include "platform/win32/Utf16.h"

namespace platform {
namespace {

std::string LocaleText(LCTYPE type, const char* fallback) {
  wchar_t buffer[16] = {};
  const int length = ::GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, type, buffer, 16);
  if (length <= 1) return fallback;  // the length counts the terminating zero
  return win32::Narrow(buffer, length - 1);
}

}  // namespace

std::string ToAnsi(const std::string& utf8, bool* exact) {
  if (exact) *exact = true;
  if (utf8.empty()) return {};
  // Bytes that are not UTF-8 arrive as U+FFFD, which no ANSI code page holds.
  bool valid = false;
  const std::wstring wide = win32::Widen(utf8, &valid);
  // A system whose ANSI code page is UTF-8 expresses every character; WideCharToMultiByte
  // refuses the default-character arguments for it.
  // A lone surrogate (a Windows name may hold one) is in no code page.
  if (win32::HasLoneSurrogate(wide)) valid = false;
  if (::GetACP() == CP_UTF8) {
    if (exact) *exact = valid;
    return win32::Narrow(wide);
  }
  const int wideLength = static_cast<int>(wide.size());
  // No best fit: a character the code page lacks becomes the default character and is
  // reported, instead of silently turning into a look-alike.
  BOOL usedDefault = FALSE;
  const int size = ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength,
                                         nullptr, 0, nullptr, &usedDefault);
  if (size <= 0) {
    if (exact) *exact = false;
    return {};
  }
  std::string bytes(static_cast<size_t>(size), '\0');
  usedDefault = FALSE;
  ::WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, bytes.data(), size,
                        nullptr, &usedDefault);
  if (exact) *exact = valid && !usedDefault;
  return bytes;
}

std::string FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  const int length = ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  if (length <= 0) return {};
  std::wstring wide(static_cast<size_t>(length), L'\0');
  ::MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), length);
  return win32::Narrow(wide);
}

std::string ErrorText(int errorNumber) {
  wchar_t* buffer = nullptr;
  const DWORD length = ::FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(errorNumber), 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::wstring text;
  if (length > 0 && buffer) text.assign(buffer, length);
  if (buffer) ::LocalFree(buffer);
  // System texts end in a line break (and sometimes a space before it).
  while (!text.empty() && (text.back() == L'\r' || text.back() == L'\n' || text.back() == L' ')) {
    text.pop_back();
  }
  return win32::Narrow(text);
}

int LastErrorNumber() { return static_cast<int>(::GetLastError()); }

Separators RegionalSeparators() {
  Separators s;
  s.thousands = LocaleText(LOCALE_STHOUSAND, ",");
  s.date = LocaleText(LOCALE_SDATE, "/");
  s.time = LocaleText(LOCALE_STIME, ":");
  return s;
}

}  // namespace platform
