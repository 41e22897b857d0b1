#pragma once
// SPDX-License-Identifier: MIT
// Names of the function keys and the captions of their value labels.
#include <cstdint>
#include <string>

#include "common/KeyCodes.h"

namespace quandor {

// The keyboard kind from the keyboard's number-of-function-keys code: a positive odd code
// means ten function keys (kind 1); anything else, negative codes included, twelve (kind 0).
std::uint8_t KeyboardKindFromCode(int code);

// "F1".."F12" for kind 0, "f･1".."f･10" for kind 1; keyCode is 112..123.
std::string KeyName(std::uint8_t keyboardKind, int keyCode);

// " " and the entry for a bound key, " 未登録" for an unbound one.
std::string ValueLabel(const std::string& entry);

// What a value label (a binding, the assignment dialog's two values, the keyboard kind) gives
// a screen reader as its value, and its tooltip when the caption does not fit: the caption
// without the spaces round it. The label itself is announced by its key's name or caption.
std::string ValueLabelValue(const std::string& caption);

}  // namespace quandor
