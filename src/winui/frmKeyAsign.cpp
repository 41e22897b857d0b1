#include "winui/frmKeyAsign.h"

#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "functionkeys/KeyAsignDesign.h"
#include "functionkeys/KeyAssignment.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {
namespace {

class DialogLabels : public AssignmentLabels {
 public:
  DialogLabels(frmKeyAsign& dialog, const frmKeyAsign::MainLabelSetter& setMain)
      : dialog_(dialog), setMain_(setMain) {}
  void SetDialogLabel(int index, const std::string& caption) override {
    dialog_.lblFunction[static_cast<std::size_t>(index)]->SetText(caption);
  }
  void SetMainLabel(int index, const std::string& caption) override {
    if (setMain_) setMain_(index, caption);
  }

 private:
  frmKeyAsign& dialog_;
  const frmKeyAsign::MainLabelSetter& setMain_;
};

}  // namespace

void ShowTenKeyPanel(const std::array<Label*, 12>& lblMidasi,
                     const std::array<Label*, 12>& lblFunction) {
  for (std::size_t i : {10u, 11u}) {
    lblFunction[i]->SetVisible(false);
    lblMidasi[i]->SetVisible(false);
  }
  for (int i = 0; i < 10; ++i) lblMidasi[static_cast<std::size_t>(i)]->SetText(KeyName(1, kKeyF1 + i));
}

frmKeyAsign::frmKeyAsign(SharedState& state, MessageBoxService& messages,
                         MainLabelSetter setMainLabel, HWND owner)
    : state_(state), messages_(messages), setMainLabel_(std::move(setMainLabel)), owner_(owner) {
  const design::WindowSpec& spec = KeyAsignDesign();
  Build(spec, std::string(spec.caption), owner, nullptr);
  for (std::size_t i = 0; i < 2; ++i) lblMsg[i] = &Get<Label>(design::MemberName("lblMsg", static_cast<int>(i)));
  for (std::size_t i = 0; i < 12; ++i) {
    lblMidasi[i] = &Get<Label>(design::MemberName("lblMidasi", static_cast<int>(i)));
    lblFunction[i] = &Get<Label>(design::MemberName("lblFunction", static_cast<int>(i)));
  }
  cmdExit = &Get<Button>("cmdExit");
  cmdExit->onClick = [this] { cmdExit_Click(); };
  SetKeyPreview(hwnd(), [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

void frmKeyAsign::Form_Load() {
  if (state_.KeyboardKind == 1) ShowTenKeyPanel(lblMidasi, lblFunction);
  lblMsg[0]->SetText(AssignKindCaption(state_.AssignKind));
  lblMsg[1]->SetText(std::string(" ").append(Trim(state_.AssignData)));
  for (std::size_t i = 0; i < 12; ++i) lblFunction[i]->SetText(ValueLabel(state_.FuncKey[i]));
}

void frmKeyAsign::ShowModal() {
  CentreOver(owner_);
  ShowWindow(hwnd(), SW_SHOW);
  cmdExit->Focus();
  RunModal(*this, owner_);
}

void frmKeyAsign::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  DialogLabels labels(*this, setMainLabel_);
  AssignKeyDown(KeyCode, state_, labels, messages_);
}

void frmKeyAsign::cmdExit_Click() { RequestClose(); }

}  // namespace quandor::winui
