#pragma once
// SPDX-License-Identifier: MIT
// What the window tests share: the environment of the Qt window tests (temporary folders, a
// fixed clock, scripted boxes), and ways to act on the real controls as a user's input does
// (clicks, keys, list choices), each followed by letting the window handle what it caused.
#include "winui/toolkit/Win32.h"

#include <shellapi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/GuiEnvironment.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {
class frmQuandorMain;
}

namespace quandor::test {

// The window tests' environment, and where its settings file lives.
struct WinEnvironment : GuiEnvironment {
  std::string IniPath() const { return settingsDir + "\\Quandor.Ini"; }
  // The main window in this environment, shown centred as at a start, once it has settled.
  std::unique_ptr<winui::frmQuandorMain> OpenMainWindow();
};

// Clicks a button (BM_CLICK: the button's own press and release) and settles.
void Click(const winui::Control& button);
// A key press and release sent through the program's message loop to a window, as the
// keyboard delivers them to the focused control; modifiers held meanwhile (VK_CONTROL,
// VK_SHIFT) are set in the thread's keyboard state.
void PressKey(HWND target, int virtualKey, std::vector<int> held = {});
// Lets the windows handle what is waiting.
void Settle();

// The place of a child window in its parent's client area, in pixels.
RECT PlaceInParent(HWND child);

// Runs `open` (which shows a modal window and returns when it has closed) while `inside`
// runs once inside its loop, the modal window being the active one. A window still open a
// few seconds later is closed, so a fault cannot hang the tests; returns false then.
bool WhileModal(const std::function<void()>& open, const std::function<void(HWND active)>& inside);

std::string ReadBytes(const std::string& path);

// What the Explorer hands over when files are dropped: a DROPFILES block of wide paths.
HDROP DropOf(const std::vector<std::string>& paths);

}  // namespace quandor::test
