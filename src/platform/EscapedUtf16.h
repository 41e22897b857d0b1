#pragma once
// SPDX-License-Identifier: MIT
// UTF-16 that keeps every byte of a Linux name: the Unicode form of the settings file.
#include <string>
#include <string_view>

namespace platform {

// UTF-8 text to UTF-16 code units. A byte that is not part of well-formed UTF-8 (a Linux name
// in another encoding, such as Shift_JIS from an unpacked archive) becomes the lone surrogate
// U+DC80 to U+DCFF that stands for it, so no byte is lost.
std::u16string ToEscapedUtf16(std::string_view bytes);

// UTF-16 code units to UTF-8 text: each lone surrogate U+DC80 to U+DCFF back to its byte, any
// other unpaired surrogate to U+FFFD. Gives back the bytes that ToEscapedUtf16 was given.
std::string FromEscapedUtf16(std::u16string_view units);

}  // namespace platform
