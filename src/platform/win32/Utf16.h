#pragma once
// SPDX-License-Identifier: MIT
// UTF-8 (the core's text) to UTF-16 (the W calls' text) and back, for the Win32 side only.
#include <string>

namespace platform::win32 {

// Sequences that are not UTF-8 become U+FFFD; `valid` (when given) tells whether there were none.
std::wstring Widen(const std::string& utf8, bool* valid = nullptr);
// Unpaired surrogates become U+FFFD.
std::string Narrow(const std::wstring& utf16);
std::string Narrow(const wchar_t* utf16, int length);

}  // namespace platform::win32
