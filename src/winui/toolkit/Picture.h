#pragma once
// SPDX-License-Identifier: MIT
// The program's icon, as a picture control shows it.
#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

// The program's icon (resource 1) at a size; null where the program carries none.
HICON ProgramIcon(int size);

// The program's icon in a picture control.
class Picture : public Control {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool autoSize);
  HICON icon() const { return icon_; }

 private:
  HICON icon_ = nullptr;
};

}  // namespace quandor::winui
