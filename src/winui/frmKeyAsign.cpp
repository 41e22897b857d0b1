// SPDX-License-Identifier: MIT
#include "winui/frmKeyAsign.h"

#include "functionkeys/KeyAsignDesign.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {

frmKeyAsign::frmKeyAsign(SharedState& state, MessageBoxService& messages,
                         MainLabelSetter setMainLabel, HWND owner)
    : KeyAsignDialog(state, messages, std::move(setMainLabel), static_cast<KeyAsignView&>(*this)) {
  const design::WindowSpec& spec = KeyAsignDesign();
  Build(spec, design::WindowCaption(spec), owner, nullptr);
  for (std::size_t i = 0; i < 2; ++i) {
    lblMsg[i] = Get<Label>(design::MemberName("lblMsg", static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < 12; ++i) {
    lblMidasi[i] = Get<Label>(design::MemberName("lblMidasi", static_cast<int>(i)));
    lblFunction[i] = Get<Label>(design::MemberName("lblFunction", static_cast<int>(i)));
  }
  cmdExit = Get<Button>("cmdExit");
  cmdExit->onClick = [this] { cmdExit_Click(); };
  Form_Load();
}

void frmKeyAsign::ShowModal() {
  PlaceAsDesigned();
  ShowWindow(hwnd(), SW_SHOW);
  cmdExit->Focus();
  RunModal(*this, Owner());
}

void frmKeyAsign::cmdExit_Click() { RequestClose(); }

void frmKeyAsign::ShowKeyRow(int index, const KeyPanelRow& row) {
  winui::ShowKeyRow(*lblMidasi[static_cast<std::size_t>(index)],
                    *lblFunction[static_cast<std::size_t>(index)], row);
}

void frmKeyAsign::SetFunctionLabel(int index, const std::string& caption) {
  lblFunction[static_cast<std::size_t>(index)]->SetValue(caption);
}

void frmKeyAsign::SetMsgLabel(int index, const std::string& caption) {
  lblMsg[static_cast<std::size_t>(index)]->SetValue(caption);
}

}  // namespace quandor::winui
