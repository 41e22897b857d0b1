#pragma once
// SPDX-License-Identifier: MIT
// The About window on Win32: version, keyboard kind and a button that starts the system's
// information tool. Modal over the main window, out of the task bar; it changes no state.
#include <memory>
#include <string>

#include "about/StartSysInfo.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

class frmAbout : public Form {
 public:
  // owner: the window it opens centred over (and that it keeps out of the task bar with).
  // system: where StartSysInfo looks (null: the real registry and search path).
  frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
           std::string appTitle, HWND owner, SysInfoSystem* system = nullptr);

  // Runs the load, shows the window modally and returns when it has closed.
  void ShowModal();

  void Form_Load();
  void cmdOK_Click();
  void cmdSysInfo_Click();

  Label* lblKeyboardType = nullptr;
  Button* cmdOK = nullptr;
  Button* cmdSysInfo = nullptr;

 private:
  const SharedState& state_;
  MessageBoxService& messageBox_;
  Launcher& launcher_;
  std::string appTitle_;
  HWND owner_;
  std::unique_ptr<SysInfoSystem> ownSystem_;
  SysInfoSystem* system_;
};

}  // namespace quandor::winui
