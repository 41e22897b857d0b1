#pragma once
// What the window tests share: an environment over temporary folders with a fixed clock and
// scripted boxes, and ways to act on the real controls as a user's input does (clicks, keys,
// list choices), each followed by letting the window handle what it caused.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "common/SharedState.h"
#include "mainwindow/WindowEnvironment.h"
#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"
#include "winui/toolkit/Window.h"

namespace quandor::test {

struct WinEnvironment {
  WinEnvironment();
  TempDir root;
  std::string settingsDir, programDir, currentDir;
  StampDate now{2000, 2, 3, 9, 5, 7};
  ScriptedMessageBox messages;
  ScriptedLauncher launcher;
  ScriptedVolumes volumes;  // the temporary folder's drive, and Z:
  WindowEnvironment env;
  SharedState state;
  std::string IniPath() const { return settingsDir + "\\Quandor.Ini"; }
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

}  // namespace quandor::test
