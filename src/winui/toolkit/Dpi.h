#pragma once
// SPDX-License-Identifier: MIT
// Places and sizes are designed in twips (1/1440 inch): at 96 dots per inch 15 twips make one
// pixel; on other screens they scale with the window's DPI.
#include "winui/toolkit/Win32.h"

namespace quandor::winui {

inline constexpr UINT kBaseDpi = 96;

// The DPI of the window (per monitor where the system tells it), else of the screen.
UINT WindowDpi(HWND window);

inline int TwipsToPx(int twips, UINT dpi) { return MulDiv(twips, static_cast<int>(dpi), 1440); }
inline int PxToTwips(int px, UINT dpi) { return MulDiv(px, 1440, static_cast<int>(dpi)); }

// A place designed in twips.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;
};

RECT ToPixels(const TwipsRect& r, UINT dpi);

// The outer size of a window of this style whose client area is width x height pixels.
SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi);

// Asks for per-monitor DPI awareness when the manifest could not (older systems ignore it).
void EnableDpiAwareness();

}  // namespace quandor::winui
