// SPDX-License-Identifier: MIT
#include "winui/frmAbout.h"

#include "about/AboutDesign.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {

frmAbout::frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
                   HWND owner, SysInfoSystem* system)
    : AboutWindow(state, messageBox, launcher, system, static_cast<AboutView&>(*this)) {
  const design::WindowSpec& spec = AboutDesign();
  Build(spec, design::WindowCaption(spec), owner, nullptr);
  lblKeyboardType = Get<Label>("lblKeyboardType");
  cmdOK = Get<Button>("cmdOK");
  cmdSysInfo = Get<Button>("cmdSysInfo");
  cmdOK->onClick = [this] { cmdOK_Click(); };
  cmdSysInfo->onClick = [this] { cmdSysInfo_Click(); };
}

void frmAbout::ShowModal() {
  Form_Load();
  PlaceAsDesigned();
  ShowWindow(hwnd(), SW_SHOW);
  cmdOK->Focus();
  RunModal(*this, Owner());
}

void frmAbout::SetKeyboardTypeLabel(const std::string& caption) {
  lblKeyboardType->SetValue(caption);
}

}  // namespace quandor::winui
