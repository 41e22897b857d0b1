// SPDX-License-Identifier: MIT
#include "functionkeys/KeyAsignDialog.h"

#include "common/FuncKeyNames.h"
#include "common/TextRules.h"
#include "functionkeys/FunctionKeyUse.h"
#include "functionkeys/KeyAssignment.h"

namespace quandor {
namespace {

// A binding shows in the dialog's value label and in the main window's.
class DialogLabels : public AssignmentLabels {
 public:
  DialogLabels(KeyAsignView& dialog, const KeyAsignDialog::MainLabelSetter& setMain)
      : dialog_(dialog), setMain_(setMain) {}
  void SetDialogLabel(int index, const std::string& caption) override {
    dialog_.SetFunctionLabel(index, caption);
  }
  void SetMainLabel(int index, const std::string& caption) override {
    if (setMain_) setMain_(index, caption);
  }

 private:
  KeyAsignView& dialog_;
  const KeyAsignDialog::MainLabelSetter& setMain_;
};

}  // namespace

void KeyAsignDialog::Form_Load() {
  if (state_.KeyboardKind == 1) ShowKeyPanel(view_, state_.KeyboardKind);
  view_.SetMsgLabel(0, AssignKindCaption(state_.AssignKind));
  view_.SetMsgLabel(1, std::string(" ").append(Trim(state_.AssignData)));
  for (int i = 0; i < 12; ++i) view_.SetFunctionLabel(i, ValueLabel(state_.FuncKey[i]));
}

void KeyAsignDialog::Form_KeyDown(int& KeyCode, int Shift) {
  if (UseOfFunctionKey(KeyCode, Shift) != FunctionKeyUse::Command) return;
  DialogLabels labels(view_, setMainLabel_);
  AssignKeyDown(KeyCode, state_, labels, messages_);
}

}  // namespace quandor
