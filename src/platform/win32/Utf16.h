#pragma once
// SPDX-License-Identifier: MIT
// UTF-8 (the core's text) to UTF-16 (the W calls' text) and back, for the Win32 side only.
//
// Windows names are UTF-16 units that need not pair up: NTFS keeps a name with a lone surrogate
// as it is, and a window's text may hold one. Such a unit travels through the core as the
// three bytes UTF-8 would give its value (ED A0 80 to ED BF BF, as "generalized UTF-8" writes
// surrogates), so the name comes back unchanged to the file system, the windows and the
// settings file's Unicode form, never silently turned into U+FFFD.
#include <string>

namespace platform::win32 {

// Sequences that are neither UTF-8 nor a surrogate's three bytes become U+FFFD; `valid` (when
// given) tells whether there were none.
std::wstring Widen(const std::string& utf8, bool* valid = nullptr);
// Every unit kept: a pair as its character, a lone surrogate as its three bytes.
std::string Narrow(const std::wstring& utf16);
std::string Narrow(const wchar_t* utf16, int length);

// Whether the units hold a surrogate without its partner.
bool HasLoneSurrogate(const std::wstring& utf16);

}  // namespace platform::win32
