#pragma once
// SPDX-License-Identifier: MIT
// The About window on Win32: version, keyboard kind and a button that starts the system's
// information tool. Modal over the main window, out of the task bar; it changes no state.
#include <string>

#include "about/AboutWindow.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

class frmAbout : public Form, public AboutView, public AboutWindow {
 public:
  // owner: the window it opens centred over (and that it keeps out of the task bar with).
  // system: where StartSysInfo looks (null: the real registry and search path).
  frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher, HWND owner,
           SysInfoSystem* system = nullptr);

  // Runs the load, shows the window modally and returns when it has closed.
  void ShowModal();

  Label* lblKeyboardType = nullptr;
  Button* cmdOK = nullptr;
  Button* cmdSysInfo = nullptr;

  // ---- AboutView ----------------------------------------------------------------------------
  void SetKeyboardTypeLabel(const std::string& caption) override;
  void SetWindowCaption(const std::string& caption) override { SetCaption(caption); }
  void CloseWindow() override { RequestClose(); }
};

}  // namespace quandor::winui
