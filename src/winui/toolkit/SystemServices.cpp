// SPDX-License-Identifier: MIT
#include "winui/toolkit/SystemServices.h"

#include "winui/toolkit/Win32.h"
// After windows.h, which it needs.
#include <winnetwk.h>

#include <algorithm>

#include "common/ScreenText.h"
#include "platform/Folders.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

namespace {

// The room a box has for its text on the screen of its owner, in the box's font.
TextRoom RoomOnScreen(HWND owner) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor);
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
  HDC dc = GetDC(nullptr);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE digit{};
  GetTextExtentPoint32W(dc, L"0", 1, &digit);
  TEXTMETRICW text{};
  GetTextMetricsW(dc, &text);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  const RECT& work = monitor.rcWork;
  const int line = std::max<int>(1, text.tmHeight + text.tmExternalLeading);
  const int reserved = GetSystemMetrics(SM_CYCAPTION) + 6 * line;
  return BoxRoom(work.right - work.left, work.bottom - work.top, digit.cx, line, reserved);
}

// While a box is open, Ctrl+C (or Ctrl+Insert) in it copies the whole text, as Windows' boxes
// copy theirs, though the box may show it cut: the keys are caught before the box sees them.
struct CopiedBox {
  std::string title, text;
};
thread_local CopiedBox* openBox = nullptr;

void CopyBox(HWND box, const CopiedBox& copied) {
  std::vector<std::string> buttons;
  for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    wchar_t kind[16] = {};
    GetClassNameW(child, kind, 16);
    if (lstrcmpiW(kind, L"Button") != 0) continue;
    std::wstring caption(static_cast<std::size_t>(GetWindowTextLengthW(child)) + 1, L'\0');
    caption.resize(static_cast<std::size_t>(
        GetWindowTextW(child, caption.data(), static_cast<int>(caption.size()))));
    buttons.push_back(Utf8(caption));
  }
  const std::wstring wide = Wide(CopiedBoxText(copied.title, copied.text, buttons));
  if (!OpenClipboard(box)) return;
  EmptyClipboard();
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t))) {
    if (void* at = GlobalLock(memory)) {
      std::copy(wide.c_str(), wide.c_str() + wide.size() + 1, static_cast<wchar_t*>(at));
      GlobalUnlock(memory);
      if (!SetClipboardData(CF_UNICODETEXT, memory)) GlobalFree(memory);
    } else {
      GlobalFree(memory);
    }
  }
  CloseClipboard();
}

LRESULT CALLBACK CatchCopy(int code, WPARAM removed, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == HC_ACTION && removed == PM_REMOVE && openBox && msg->message == WM_KEYDOWN &&
      (msg->wParam == 'C' || msg->wParam == VK_INSERT) && (GetKeyState(VK_CONTROL) & 0x8000)) {
    HWND box = GetAncestor(msg->hwnd, GA_ROOT);
    wchar_t kind[16] = {};
    GetClassNameW(box, kind, 16);
    if (lstrcmpW(kind, L"#32770") == 0) {
      CopyBox(box, *openBox);
      msg->message = WM_NULL;
    }
  }
  return CallNextHookEx(nullptr, code, removed, lParam);
}

}  // namespace

int Win32MessageBox::Show(const std::string& text, int style, const std::string& title) {
  HWND owner = GetActiveWindow();
  CopiedBox copied{title, text};
  CopiedBox* const outer = openBox;  // a box shown from inside another's
  openBox = &copied;
  HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, CatchCopy, nullptr, GetCurrentThreadId());
  const int answer = MessageBoxW(owner, Wide(FitText(text, RoomOnScreen(owner))).c_str(),
                                 Wide(title).c_str(), static_cast<UINT>(style));
  if (hook) UnhookWindowsHookEx(hook);
  openBox = outer;
  return answer;
}

std::wstring CommandLineFor(const std::wstring& program, const std::vector<std::wstring>& arguments) {
  auto quoted = [](const std::wstring& arg) {
    if (!arg.empty() && arg.find_first_of(L" \t\"") == std::wstring::npos) return arg;
    std::wstring out = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : arg) {
      if (c == L'\\') {
        ++backslashes;
        continue;
      }
      // Backslashes before a quote are doubled, and the quote escaped.
      out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
      backslashes = 0;
      out.push_back(c);
    }
    out.append(backslashes * 2, L'\\');
    out.push_back(L'"');
    return out;
  };
  std::wstring line = quoted(program);
  for (const std::wstring& arg : arguments) line += L" " + quoted(arg);
  return line;
}

bool Win32Launcher::Start(const std::string& program, const std::vector<std::string>& arguments) {
  const std::wstring path = Wide(program);
  std::vector<std::wstring> wide;
  for (const std::string& arg : arguments) wide.push_back(Wide(arg));
  std::wstring line = CommandLineFor(path, wide);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(path.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return true;
}

std::uint32_t Win32DriveLetters::Letters() { return GetLogicalDrives(); }

DriveKind Win32DriveLetters::KindOf(const std::string& root) {
  switch (GetDriveTypeW(Wide(root).c_str())) {
    case DRIVE_FIXED:
      return DriveKind::Fixed;
    case DRIVE_REMOTE:
      return DriveKind::Remote;
    case DRIVE_REMOVABLE:
      return DriveKind::Removable;
    case DRIVE_CDROM:
      return DriveKind::CdRom;
    default:
      return DriveKind::Other;
  }
}

std::optional<std::string> Win32DriveLetters::LabelOf(const std::string& root) {
  wchar_t label[MAX_PATH + 1] = {};
  if (!GetVolumeInformationW(Wide(root).c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                             nullptr, 0)) {
    return std::nullopt;
  }
  return Utf8(label);
}

std::optional<std::string> Win32DriveLetters::ConnectionOf(const std::string& drive) {
  // The remote name the system keeps for the letter; the server itself is not asked.
  std::wstring name(MAX_PATH + 1, L'\0');
  DWORD length = static_cast<DWORD>(name.size());
  DWORD result = WNetGetConnectionW(Wide(drive).c_str(), name.data(), &length);
  if (result == ERROR_MORE_DATA) {
    name.assign(length, L'\0');
    result = WNetGetConnectionW(Wide(drive).c_str(), name.data(), &length);
  }
  if (result != NO_ERROR) return std::nullopt;
  name.resize(wcslen(name.c_str()));
  return Utf8(name);
}

}  // namespace quandor::winui
