#include "winui/toolkit/SystemServices.h"

#include "winui/toolkit/Win32.h"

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

std::vector<Volume> Win32Volumes::Volumes() {
  std::vector<Volume> volumes;
  const DWORD drives = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(drives & (1u << i))) continue;
    Volume volume;
    volume.root = std::string(1, static_cast<char>('A' + i)) + ":\\";
    const std::wstring root = Wide(volume.root);
    // Removable drives are not asked for a label: without a medium that would wait or fail.
    const UINT type = GetDriveTypeW(root.c_str());
    wchar_t label[MAX_PATH + 1] = {};
    if (type != DRIVE_REMOVABLE && type != DRIVE_CDROM &&
        GetVolumeInformationW(root.c_str(), label, MAX_PATH + 1, nullptr, nullptr, nullptr,
                              nullptr, 0)) {
      volume.label = Utf8(label);
    }
    volumes.push_back(std::move(volume));
  }
  return volumes;
}

int Win32Volumes::ReadError(const std::string& root) { return platform::FolderReadError(root); }

}  // namespace quandor::winui
