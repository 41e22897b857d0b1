#pragma once
// SPDX-License-Identifier: MIT
// Which function-key presses are the program's commands. Alt+F4 is the system's close (as every
// Windows user expects); the other keys with Alt are the system's where it keeps them (a Linux
// window manager does) and the same keys as without Alt where it does not (Windows). Shift and
// Ctrl make no difference.
#include "common/KeyCodes.h"

namespace quandor {

enum class FunctionKeyUse {
  NotAFunctionKey,  // any key but F1..F12
  Command,          // the window's jump or binding
  SystemClose,      // Alt+F4: the system closes the window (the main window asks first)
  System,           // another Alt+function key: the system's, nothing of the program
};

// Who has Alt with a function key other than F4.
enum class AltFunctionKeys {
  System,   // the system (a window manager): nothing of the program
  Program,  // nobody else: they act as the keys without Alt
};

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift, AltFunctionKeys alt);
// With this system's owner of the Alt keys.
FunctionKeyUse UseOfFunctionKey(int keyCode, int shift);

}  // namespace quandor
