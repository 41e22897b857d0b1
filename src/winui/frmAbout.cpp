// SPDX-License-Identifier: MIT
#include "winui/frmAbout.h"

#include "about/AboutDesign.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {

frmAbout::frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
                   std::string appTitle, HWND owner, SysInfoSystem* system)
    : state_(state),
      messageBox_(messageBox),
      launcher_(launcher),
      appTitle_(std::move(appTitle)),
      owner_(owner),
      ownSystem_(system ? nullptr : std::make_unique<PlatformSysInfoSystem>()),
      system_(system ? system : ownSystem_.get()) {
  Build(AboutDesign(), "", owner, nullptr);
  lblKeyboardType = Get<Label>("lblKeyboardType");
  cmdOK = Get<Button>("cmdOK");
  cmdSysInfo = Get<Button>("cmdSysInfo");
  cmdOK->onClick = [this] { cmdOK_Click(); };
  cmdSysInfo->onClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::Form_Load() {
  lblKeyboardType->SetValue(KeyboardTypeCaption(state_.KeyboardKind));
  SetCaption(appTitle_ + std::string(Spec().caption));
}

void frmAbout::ShowModal() {
  Form_Load();
  CentreOver(owner_);
  ShowWindow(hwnd(), SW_SHOW);
  cmdOK->Focus();
  RunModal(*this, owner_);
}

void frmAbout::cmdOK_Click() { RequestClose(); }

void frmAbout::cmdSysInfo_Click() { StartSysInfo(*system_, launcher_, messageBox_, appTitle_); }

}  // namespace quandor::winui
