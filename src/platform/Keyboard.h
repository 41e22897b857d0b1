#pragma once
// SPDX-License-Identifier: MIT
// The keyboard query. Type 2 asks for the number-of-function-keys code; 0 when the platform
// cannot tell.
namespace platform {
int GetKeyboardType(int typeFlag);

// Whether the system keeps Alt with a function key for itself: a Linux window manager takes
// them before the program sees them; Windows reserves only Alt+F4.
bool SystemOwnsAltFunctionKeys();
}
