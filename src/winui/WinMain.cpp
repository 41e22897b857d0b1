// SPDX-License-Identifier: MIT
// Builds the real environment and runs the main window until it closes. A failure the system
// reports on the way (an exception from the library: no thread, no memory) is told in a box
// and the program ends with a failure code: it never aborts without a word.
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

#include <exception>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "mainwindow/SystemEnvironment.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/Dpi.h"
#include "winui/toolkit/MessageLoop.h"
#include "winui/toolkit/SystemServices.h"

namespace {

using quandor::winui::Utf8;
using quandor::winui::Wide;

// The folder of a path: everything before its last "\", a drive's root keeping its "\".
std::string FolderOf(const std::wstring& path) {
  const std::size_t at = path.rfind(L'\\');
  if (at == std::wstring::npos) return Utf8(path);
  return Utf8(path.substr(0, at == 2 ? 3 : at));
}

std::string ProgramFolder() {
  std::wstring path(MAX_PATH, L'\0');
  DWORD length = 0;
  while ((length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path.resize(length);
  return FolderOf(path);
}

int Run() {
  quandor::winui::Win32MessageBox messageBox;
  quandor::winui::Win32Launcher launcher;
  quandor::VolumeWaits waits({quandor::winui::SettleRepaints, quandor::winui::ShowWaitCursor});
  quandor::winui::Win32Volumes volumes(waits);
  quandor::WindowEnvironment environment =
      quandor::SystemEnvironment(ProgramFolder(), volumes, messageBox, launcher);

  quandor::SharedState state;
  quandor::winui::frmQuandorMain window(environment, state);
  window.ShowCentred();
  quandor::winui::RunMessageLoop(window);
  return 0;
}

void Tell(const char* what) {
  MessageBoxW(nullptr, Wide(what).c_str(), Wide(quandor::kMessageTitle).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // A drive without a medium answers with an error instead of a system dialog.
  SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  quandor::winui::EnableDpiAwareness();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  try {
    return Run();
  } catch (const std::exception& failure) {
    Tell(failure.what());
  } catch (...) {
    Tell("unknown failure");
  }
  return 1;
}
