// SPDX-License-Identifier: MIT
#include "platform/Keyboard.h"

namespace platform {

// Linux has no such query: every keyboard counts as one with twelve function keys.
int GetKeyboardType(int /*typeFlag*/) { return 0; }

bool SystemOwnsAltFunctionKeys() { return true; }

}  // namespace platform
