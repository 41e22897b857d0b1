#pragma once
// SPDX-License-Identifier: MIT
// Which function-key presses are the program's commands. With Alt held a function key is the
// system's (Alt+F4 closes the window, as every Windows user expects); Shift and Ctrl make no
// difference.
#include "common/KeyCodes.h"

namespace quandor {

enum class FunctionKeyUse {
  NotAFunctionKey,  // any key but F1..F12
  Command,          // the window's jump or binding
  SystemClose,      // Alt+F4: the system closes the window (the main window asks first)
  System,           // another Alt+function key: the system's, nothing of the program
};

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift);

}  // namespace quandor
