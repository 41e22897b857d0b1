// SPDX-License-Identifier: MIT
#include "winui/toolkit/MessageLoop.h"

#include <map>

#include "functionkeys/FunctionKeyUse.h"
#include "winui/toolkit/Controls.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {
namespace {

std::map<HWND, KeyPreviewHandler>& Previews() {
  static std::map<HWND, KeyPreviewHandler> previews;
  return previews;
}

std::map<HWND, HACCEL>& Accelerators() {
  static std::map<HWND, HACCEL> tables;
  return tables;
}

// The key-up of a function key that the window consumed is swallowed too, so a consumed F10
// does not open the menu bar on its release; so is the release of the Alt held with a consumed
// key, which the system would take for Alt pressed alone and open the menu bar.
WPARAM swallowKeyUp = 0;
bool swallowAltUp = false;

bool IsFunctionKey(WPARAM key) { return key >= VK_F1 && key <= VK_F12; }

bool Preview(const MSG& msg) {
  if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP) {
    if (swallowKeyUp != 0 && msg.wParam == swallowKeyUp) {
      swallowKeyUp = 0;
      return true;
    }
    if (swallowAltUp && msg.wParam == VK_MENU) {
      swallowAltUp = false;
      return true;
    }
    return false;
  }
  if (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN) return false;
  if (!IsFunctionKey(msg.wParam)) return false;
  HWND top = GetAncestor(msg.hwnd, GA_ROOT);
  int keyCode = static_cast<int>(msg.wParam);
  // A key sent with Alt held says so itself (bit 29), also when the keyboard's state is not
  // at hand.
  int shift = ShiftState();
  if (msg.message == WM_SYSKEYDOWN && (msg.lParam & (LPARAM{1} << 29)) != 0) shift |= kAltMask;
  if (UseOfFunctionKey(keyCode, shift) == FunctionKeyUse::SystemClose) {
    // The system's close of the window, asked for here: a focused combo box (Wine's) keeps
    // Alt+F4 from the default handling that would ask for it.
    if (top && IsWindowEnabled(top)) PostMessageW(top, WM_SYSCOMMAND, SC_CLOSE, 0);
    return top != nullptr;
  }
  const auto it = Previews().find(top);
  if (it == Previews().end() || !IsWindowEnabled(top)) return false;
  const KeyPreviewHandler handler = it->second;  // the handler may remove itself
  handler(keyCode, shift);
  if (keyCode != 0) return false;
  swallowKeyUp = msg.wParam;
  swallowAltUp = (shift & kAltMask) != 0;
  return true;
}

}  // namespace

void SetKeyPreview(HWND window, KeyPreviewHandler handler) {
  Previews()[window] = std::move(handler);
}
void RemoveKeyPreview(HWND window) {
  Previews().erase(window);
  Accelerators().erase(window);
}
void SetAccelerators(HWND window, HACCEL table) { Accelerators()[window] = table; }

void ProcessMessage(MSG& msg) {
  if (Preview(msg)) return;
  HWND top = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
  if (top) {
    const auto table = Accelerators().find(top);
    if (table != Accelerators().end() && IsWindowEnabled(top) &&
        TranslateAcceleratorW(top, table->second, &msg)) {
      return;
    }
    if (IsDialogMessageW(top, &msg)) return;
  }
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void RunMessageLoop(const Window& window) {
  MSG msg;
  while (!window.Destroyed() && GetMessageW(&msg, nullptr, 0, 0) > 0) ProcessMessage(msg);
}

void RunModal(Window& window, HWND owner) {
  if (owner) EnableWindow(owner, FALSE);
  ShowWindow(window.hwnd(), SW_SHOW);
  MSG msg;
  while (!window.Destroyed()) {
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got <= 0) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the outer loop
      break;
    }
    ProcessMessage(msg);
  }
  if (owner) {
    // Enable the owner before the modal window goes, so the activation returns to it.
    EnableWindow(owner, TRUE);
    SetActiveWindow(owner);
  }
  if (!window.Destroyed()) DestroyWindow(window.hwnd());
}

void Settle() {
  MSG msg;
  // Until the queue is empty, repaints included; the bound keeps a window that posts to
  // itself without end from holding the caller forever.
  for (int budget = 10000; budget > 0 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); --budget) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    ProcessMessage(msg);
  }
}

void SettleRepaints() {
  MSG msg;
  constexpr UINT kNoInput = PM_REMOVE | PM_QS_PAINT | PM_QS_SENDMESSAGE | PM_QS_POSTMESSAGE;
  for (int budget = 10000; budget > 0 && PeekMessageW(&msg, nullptr, 0, 0, kNoInput); --budget) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

namespace {
int waitCursorDepth = 0;
HCURSOR cursorBeforeWait = nullptr;
}  // namespace

void ShowWaitCursor(bool on) {
  if (on) {
    if (waitCursorDepth++ == 0) {
      cursorBeforeWait = SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
    }
  } else if (waitCursorDepth > 0 && --waitCursorDepth == 0) {
    SetCursor(cursorBeforeWait ? cursorBeforeWait
                               : LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW)));
  }
}

bool WaitCursorShown() { return waitCursorDepth > 0; }

}  // namespace quandor::winui
