#pragma once
// SPDX-License-Identifier: MIT
// The dialog that binds the pending AssignData to the function key pressed in it, on Win32.
#include <array>
#include <string>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "functionkeys/KeyAsignDialog.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

class frmKeyAsign : public Form, public KeyAsignView, public KeyAsignDialog {
 public:
  // Builds the dialog over its owner and runs its load handling; not shown yet.
  frmKeyAsign(SharedState& state, MessageBoxService& messages, MainLabelSetter setMainLabel,
              HWND owner);

  // Shows the dialog centred over its owner, modally; returns when it has closed.
  void ShowModal();

  std::array<Label*, 2> lblMsg{};
  std::array<Label*, 12> lblMidasi{};
  std::array<Label*, 12> lblFunction{};
  Button* cmdExit = nullptr;

  void cmdExit_Click();

  // ---- KeyAsignView -------------------------------------------------------------------------
  void ShowKeyRow(int index, const KeyPanelRow& row) override;
  void SetFunctionLabel(int index, const std::string& caption) override;
  void SetMsgLabel(int index, const std::string& caption) override;

 protected:
  void OnPreviewKey(int& keyCode, int shift) override { Form_KeyDown(keyCode, shift); }
};

}  // namespace quandor::winui
