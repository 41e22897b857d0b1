#pragma once
// SPDX-License-Identifier: MIT
// Which function-key presses are the program's commands. With Alt held a function key is the
// system's (Alt+F4 closes the window, as every Windows user expects); Shift and Ctrl make no
// difference.
namespace quandor {

// The shift state bits the key handlers receive.
inline constexpr int kShiftMask = 1;
inline constexpr int kCtrlMask = 2;
inline constexpr int kAltMask = 4;

enum class FunctionKeyUse {
  NotAFunctionKey,  // any key but F1..F12
  Command,          // the window's jump or binding
  SystemClose,      // Alt+F4: the system closes the window (the main window asks first)
  System,           // another Alt+function key: the system's, nothing of the program
};

FunctionKeyUse UseOfFunctionKey(int keyCode, int shift);

}  // namespace quandor
