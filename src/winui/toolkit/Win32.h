#pragma once
// The Win32 API for the front-end. windows.h defines MoveMemory as a macro for RtlMoveMemory,
// which would rename the core's class of that name.
#include <windows.h>

#undef MoveMemory
