// SPDX-License-Identifier: MIT
// The yardstick for Quandor.exe's start: a bare Win32 window with as many controls of the
// same kinds, at the same places, and nothing behind them (no folders read, no settings).
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

#include "common/DesignTable.h"
#include "mainwindow/MainWindowDesign.h"
#include "platform/win32/Utf16.h"

namespace {

// Lays out one window from the main window's design table and keeps it up until it is closed.
// wWinMain creates the parent first, because each child control needs its handle, then walks the
// design entries. ClassOf picks the system window class for an entry and adds to the style bits it
// is handed. Procedure ends the message loop.
const wchar_t* ClassOf(quandor::design::Kind kind, DWORD& style) {
  using quandor::design::Kind;
  switch (kind) {
    case Kind::TextBox:
      style |= ES_AUTOHSCROLL | WS_BORDER;
      return L"EDIT";
    case Kind::FileList:
    case Kind::FolderList:
    case Kind::ChosenList:
      style |= LBS_NOTIFY | WS_VSCROLL | WS_BORDER;
      return L"LISTBOX";
    case Kind::DriveList:
    case Kind::DateBox:
      style |= CBS_DROPDOWN | WS_VSCROLL;
      return L"COMBOBOX";
    case Kind::Button:
      return L"BUTTON";
    default:
      return L"STATIC";
  }
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // DefWindowProcW answers WM_CLOSE by destroying the window, which leads here; without the quit
  // message the loop in wWinMain would go on waiting.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&controls);
  WNDCLASSW wc{};
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance;
  // A system colour used as a class brush is given as its index plus one, so that index 0 is not
  // taken for no brush.
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"BareWindow";
  RegisterClassW(&wc);
  const auto& design = quandor::MainWindowDesign();
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_CAPTION | WS_SYSMENU, 0, 0,
                                design.clientWidth / 15, design.clientHeight / 15, nullptr,
                                nullptr, instance, nullptr);
  for (const auto& c : quandor::design::Expand(design.controls)) {
    if (c.kind == quandor::design::Kind::Line) continue;
    DWORD style = WS_CHILD | WS_VISIBLE;
    const wchar_t* windowClass = ClassOf(c.kind, style);
    CreateWindowExW(0, windowClass, platform::win32::Widen(quandor::design::Caption(c)).c_str(),
                    style, c.place.left / 15, c.place.top / 15, c.place.width / 15,
                    c.place.height / 15, window, nullptr, instance, nullptr);
  }
  // The parent was created without WS_VISIBLE, so it first appears here, with its controls in
  // place.
  ShowWindow(window, SW_SHOW);
  MSG msg;
  // WM_QUIT gives 0 and a failure -1; both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
