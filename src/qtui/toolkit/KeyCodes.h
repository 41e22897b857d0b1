#pragma once
// SPDX-License-Identifier: MIT
// Qt's keys as the platform's key codes and shift states, the ones the core's key handlers
// receive (common/KeyCodes.h).
#include <Qt>

namespace quandor::qtui {

// The key code of a Qt key: Enter 13, letters their capital, digits, F1 112 ... F12 123, the
// editing and arrow keys; 0 for a key without one.
int KeyCodeOf(int qtKey);

// The shift state of Qt's modifiers: Shift 1, Ctrl 2, Alt 4.
int ShiftOf(Qt::KeyboardModifiers modifiers);

}  // namespace quandor::qtui
