#pragma once
// SPDX-License-Identifier: MIT
// The dialog that binds the pending AssignData to the function key pressed in it.
#include <QDialog>
#include <array>

#include "common/MessageBox.h"
#include "common/SharedState.h"
#include "functionkeys/KeyAsignDialog.h"

class QLabel;
class QPushButton;

namespace quandor::qtui {

class KeyPreview;

class frmKeyAsign : public QDialog, public KeyAsignView, public KeyAsignDialog {
  Q_OBJECT

 public:
  // Builds the dialog over `owner` (it opens centred over it) and runs its load handling.
  frmKeyAsign(SharedState& state, MessageBoxService& messages, MainLabelSetter setMainLabel,
              QWidget* owner);
  ~frmKeyAsign() override;

  std::array<QLabel*, 4> Label1{};
  std::array<QLabel*, 2> lblMsg{};
  std::array<QLabel*, 12> lblMidasi{};
  std::array<QLabel*, 12> lblFunction{};
  QPushButton* cmdExit = nullptr;

  void cmdExit_Click();

  // ---- KeyAsignView -----------------------------------------------------------------------
  void ShowKeyRow(int index, const KeyPanelRow& row) override;
  void SetFunctionLabel(int index, const std::string& caption) override;
  void SetMsgLabel(int index, const std::string& caption) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  KeyPreview* preview_ = nullptr;
};

}  // namespace quandor::qtui
