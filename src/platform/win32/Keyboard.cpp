// SPDX-License-Identifier: MIT
#include "platform/Keyboard.h"

#include <windows.h>

namespace platform {

// Forwards the type query to Windows; without the leading :: it would call itself.
int GetKeyboardType(int typeFlag) { return ::GetKeyboardType(typeFlag); }

bool SystemOwnsAltFunctionKeys() { return false; }

}  // namespace platform
