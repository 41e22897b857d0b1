// SPDX-License-Identifier: MIT
#include "winui/toolkit/Picture.h"

#include "winui/toolkit/Dpi.h"

namespace quandor::winui {

HICON ProgramIcon(int size) {
  return static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON,
                                       size, size, LR_SHARED));
}

bool Picture::Create(Window& parent, const char* name, const TwipsRect& place, bool autoSize) {
  icon_ = ProgramIcon(32);
  TwipsRect r = place;
  if (autoSize && icon_) {  // sized to its picture: 32 pixels at 96 dpi
    r.width = PxToTwips(32, kBaseDpi);
    r.height = r.width;
  }
  if (!CreateIn(parent, name, L"STATIC", "", SS_ICON | SS_REALSIZECONTROL, 0, r)) return false;
  if (icon_) SendMessageW(hwnd(), STM_SETICON, reinterpret_cast<WPARAM>(icon_), 0);
  Layout(parent.Dpi());
  return true;
}

}  // namespace quandor::winui
