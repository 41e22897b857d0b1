#pragma once
// SPDX-License-Identifier: MIT
// The Win32 API for the front-end.
#include <windows.h>
