// SPDX-License-Identifier: MIT
#include "winui/toolkit/SystemServices.h"

#include "winui/toolkit/Win32.h"
// After windows.h, which it needs.
#include <winnetwk.h>

#include "platform/Folders.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

int Win32MessageBox::Show(const std::string& text, int style, const std::string& title) {
  return MessageBoxW(GetActiveWindow(), Wide(text).c_str(), Wide(title).c_str(),
                     static_cast<UINT>(style));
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
