#pragma once
// SPDX-License-Identifier: MIT
// The one message loop of the user-interface thread, with the key preview in it: F1 to F12
// go to the active window's key-down handling before the dialog manager and the focused
// control see them, once per press; the release of an Alt held with a consumed key is
// swallowed too, so it does not open the menu bar. Modal windows run the same loop nested,
// with their owner disabled; settling runs the messages already waiting.
#include "winui/toolkit/Win32.h"

#include <functional>

namespace quandor::winui {

class Window;

// Key-down handling for a top-level window with key preview: the key code (112..123) and
// the shift state; setting the code to 0 consumes the key.
using KeyPreviewHandler = std::function<void(int& keyCode, int shift)>;
void SetKeyPreview(HWND window, KeyPreviewHandler handler);
void RemoveKeyPreview(HWND window);

// Ctrl+key shortcuts of a window's menu.
void SetAccelerators(HWND window, HACCEL table);

// Handles one message as the loop does: key preview, shortcuts, dialog keys, dispatch.
void ProcessMessage(MSG& msg);

// Runs until the window has been destroyed (or WM_QUIT arrives).
void RunMessageLoop(const Window& window);

// Shows the window modally over its owner (which is disabled meanwhile) and returns when it
// has been destroyed.
void RunModal(Window& window, HWND owner);

// Lets the messages already waiting run (a posted WM_QUIT is kept for the outer loop).
void Settle();

// While the window waits on a volume (browser/VolumeWaits.h): the waiting messages that are
// not input run (repaints, sent and posted messages); keys and clicks stay queued until the
// wait is over.
void SettleRepaints();
// The wait cursor over the program's windows, on and off; nested waits count.
void ShowWaitCursor(bool on);
bool WaitCursorShown();

}  // namespace quandor::winui
