// SPDX-License-Identifier: MIT
// The yardstick for Quandor.exe's start: a bare Win32 window with as many controls of the
// same kinds, at the same places, with the program's manifest, that lists what the program
// lists at its start in the current folder: the folder's files (up to the list's limit, in
// order, case ignored) in the file list, the chain of folders down to it and its sub-folders
// in the folder list, its drive in the drive list. Nothing else behind it: no settings, no
// checks.
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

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

// The current folder's files and sub-folders, as one FindFirstFileW pass gives them.
void ReadCurrentFolder(std::vector<std::wstring>& files, std::vector<std::wstring>& folders) {
  WIN32_FIND_DATAW found;
  HANDLE find = FindFirstFileExW(L"*", FindExInfoBasic, &found, FindExSearchNameMatch, nullptr,
                                 FIND_FIRST_EX_LARGE_FETCH);
  if (find == INVALID_HANDLE_VALUE) return;
  do {
    const std::wstring name = found.cFileName;
    if (name == L"." || name == L"..") continue;
    (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? folders : files).push_back(name);
  } while (FindNextFileW(find, &found));
  FindClose(find);
}

void Fill(HWND list, UINT add, const std::vector<std::wstring>& texts, std::size_t limit) {
  SendMessageW(list, WM_SETREDRAW, FALSE, 0);
  const std::size_t count = std::min(texts.size(), limit);
  if (add == LB_ADDSTRING) SendMessageW(list, LB_INITSTORAGE, count, count * 32);
  for (std::size_t i = 0; i < count; ++i) {
    SendMessageW(list, add, 0, reinterpret_cast<LPARAM>(texts[i].c_str()));
  }
  SendMessageW(list, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list, nullptr, TRUE);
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
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = L"BareWindow";
  RegisterClassW(&wc);
  const auto& design = quandor::MainWindowDesign();
  HWND window = CreateWindowExW(0, L"BareWindow", L"Bare window", WS_CAPTION | WS_SYSMENU, 0, 0,
                                design.clientWidth / 15, design.clientHeight / 15, nullptr,
                                nullptr, instance, nullptr);
  HWND files = nullptr, folders = nullptr, drives = nullptr;
  for (const auto& c : quandor::design::Expand(design.controls)) {
    if (c.kind == quandor::design::Kind::Line) continue;
    DWORD style = WS_CHILD | WS_VISIBLE;
    const wchar_t* windowClass = ClassOf(c.kind, style);
    HWND control = CreateWindowExW(
        0, windowClass, platform::win32::Widen(quandor::design::Caption(c)).c_str(), style,
        c.place.left / 15, c.place.top / 15, c.place.width / 15, c.place.height / 15, window,
        nullptr, instance, nullptr);
    if (c.kind == quandor::design::Kind::FileList) files = control;
    if (c.kind == quandor::design::Kind::FolderList) folders = control;
    if (c.kind == quandor::design::Kind::DriveList) drives = control;
  }
  std::vector<std::wstring> fileNames, folderRows;
  wchar_t current[MAX_PATH];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH, current);
  // The chain: the drive's root, then each folder down to the current one.
  std::wstring path(current, length < MAX_PATH ? length : 0);
  for (std::size_t at = 0; at < path.size();) {
    const std::size_t slash = path.find(L'\\', at);
    const std::size_t end = slash == std::wstring::npos ? path.size() : slash;
    if (end > at || at == 0) folderRows.push_back(path.substr(at, end - at + (at == 0 ? 1 : 0)));
    at = end + 1;
  }
  ReadCurrentFolder(fileNames, folderRows);
  // The names shown in order, case ignored, as the program shows them.
  const auto less = [](const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_LESS_THAN;
  };
  const std::size_t shown = std::min<std::size_t>(fileNames.size(), 32767);
  if (shown < fileNames.size()) {
    std::nth_element(fileNames.begin(), fileNames.begin() + shown, fileNames.end(), less);
  }
  std::sort(fileNames.begin(), fileNames.begin() + shown, less);
  if (files) Fill(files, LB_ADDSTRING, fileNames, 32767);
  if (folders) Fill(folders, LB_ADDSTRING, folderRows, folderRows.size());
  if (drives && !path.empty()) Fill(drives, CB_ADDSTRING, {path.substr(0, 2)}, 1);
  if (drives) SendMessageW(drives, CB_SETCURSEL, 0, 0);
  ShowWindow(window, SW_SHOW);
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
