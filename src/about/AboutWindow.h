#pragma once
// SPDX-License-Identifier: MIT
// The About window's behaviour, the same for both front-ends: its load and its two buttons.
// A front-end's frmAbout derives from AboutWindow and implements AboutView on its controls.
// The window changes no state of the program.
#include <memory>
#include <string>

#include "about/StartSysInfo.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"

namespace quandor {

class AboutView {
 public:
  virtual ~AboutView() = default;
  virtual void SetKeyboardTypeLabel(const std::string& caption) = 0;  // lblKeyboardType
  virtual void SetWindowCaption(const std::string& caption) = 0;
  // The toolkit's close request.
  virtual void CloseWindow() = 0;
};

class AboutWindow {
 public:
  // system: where StartSysInfo looks (null: the real registry and program search path).
  AboutWindow(const SharedState& state, MessageBoxService& messages, Launcher& launcher,
              SysInfoSystem* system, AboutView& view);
  virtual ~AboutWindow();
  AboutWindow(const AboutWindow&) = delete;
  AboutWindow& operator=(const AboutWindow&) = delete;

  // Runs each time the window opens, before it is shown: the keyboard kind and the caption.
  void Form_Load();
  void cmdOK_Click();
  // Starts the system information tool; the window stays open, whatever happens.
  void cmdSysInfo_Click();

 protected:
  const SharedState& state_;

 private:
  MessageBoxService& messages_;
  Launcher& launcher_;
  std::unique_ptr<SysInfoSystem> ownSystem_;
  SysInfoSystem* system_;
  AboutView& view_;
};

}  // namespace quandor
