#pragma once
// The Win32 API for the front-end.
#include <windows.h>
