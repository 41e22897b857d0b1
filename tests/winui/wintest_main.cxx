// SPDX-License-Identifier: MIT
// main() of the window test program: the common controls are registered before any window.
#include <gtest/gtest.h>
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

int main(int argc, char** argv) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
