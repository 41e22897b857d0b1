#pragma once
// SPDX-License-Identifier: MIT
// The keyboard query. Type 2 asks for the number-of-function-keys code; 0 when the platform
// cannot tell.
namespace platform {
int GetKeyboardType(int typeFlag);
}
