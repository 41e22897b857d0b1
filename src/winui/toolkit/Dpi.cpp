// SPDX-License-Identifier: MIT
#include "winui/toolkit/Dpi.h"

namespace quandor::winui {
namespace {

// Calls of Windows 10 and later, looked up so the program still starts on older systems.
template <typename F>
F User32(const char* name) {
  // GetModuleHandleW adds no reference, so nothing is freed here; an export the system lacks comes
  // back as null, which callers must test before calling.
  return reinterpret_cast<F>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

}  // namespace

UINT WindowDpi(HWND window) {
  using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
  static const auto getDpi = User32<GetDpiForWindowFn>("GetDpiForWindow");
  if (getDpi && window) {
    // A zero result means the handle was not valid, so the screen's DPI is used instead.
    if (const UINT dpi = getDpi(window)) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kBaseDpi;
}

RECT ToPixels(const TwipsRect& r, UINT dpi) {
  const int left = TwipsToPx(r.left, dpi);
  const int top = TwipsToPx(r.top, dpi);
  // Width and height are converted on their own, so equal designed sizes stay equal wherever they
  // stand. At 96 dpi, left 22 and width 22 each give 1 pixel, so right is 2, though 44 twips alone
  // would round to 3.
  return RECT{left, top, left + TwipsToPx(r.width, dpi), top + TwipsToPx(r.height, dpi)};
}

SIZE OuterSize(int width, int height, DWORD style, DWORD exStyle, bool menu, UINT dpi) {
  using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32<AdjustForDpiFn>("AdjustWindowRectExForDpi");
  RECT r{0, 0, width, height};
  if (!adjust || !adjust(&r, style, menu, exStyle, dpi)) AdjustWindowRectEx(&r, style, menu, exStyle);
  // Adjusting moves left and top below zero, so the size is the difference, not right and bottom
  // alone.
  return SIZE{r.right - r.left, r.bottom - r.top};
}

void EnableDpiAwareness() {
  using SetContextFn = BOOL(WINAPI*)(HANDLE);
  static const auto setContext = User32<SetContextFn>("SetProcessDpiAwarenessContext");
  // DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 is (HANDLE)-4.
  if (setContext && setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)))) return;
  using SetAwareFn = BOOL(WINAPI*)();
  // Reached when the per-monitor call is absent or refuses; this one makes the process aware of
  // the system DPI only.
  if (const auto setAware = User32<SetAwareFn>("SetProcessDPIAware")) setAware();
}

}  // namespace quandor::winui
