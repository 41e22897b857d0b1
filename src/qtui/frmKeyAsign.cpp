#include "qtui/frmKeyAsign.h"

#include <QLabel>
#include <QPushButton>

#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "functionkeys/KeyAsignDesign.h"
#include "functionkeys/KeyAssignment.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/KeyPanel.h"
#include "qtui/toolkit/KeyPreview.h"
#include "qtui/toolkit/Twips.h"

namespace quandor {
namespace {

class DialogLabels : public AssignmentLabels {
 public:
  DialogLabels(frmKeyAsign& dialog, const frmKeyAsign::MainLabelSetter& setMain)
      : dialog_(dialog), setMain_(setMain) {}
  void SetDialogLabel(int index, const std::string& caption) override {
    SetValueCaption(*dialog_.lblFunction[index], caption);
  }
  void SetMainLabel(int index, const std::string& caption) override {
    if (setMain_) setMain_(index, caption);
  }

 private:
  frmKeyAsign& dialog_;
  const frmKeyAsign::MainLabelSetter& setMain_;
};

}  // namespace

frmKeyAsign::frmKeyAsign(SharedState& state, MessageBoxService& messages,
                         MainLabelSetter setMainLabel, QWidget* owner)
    : QDialog(owner), state_(state), messages_(messages), setMainLabel_(std::move(setMainLabel)) {
  const design::WindowSpec& window = KeyAsignDesign();
  setObjectName(DesignText(window.name));
  setWindowTitle(DesignText(window.caption));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  if (owner) setWindowIcon(owner->windowIcon());
  setFixedSize(Px(window.clientWidth), Px(window.clientHeight));
  setModal(true);

  const DesignedControls controls(this, window.controls);
  controls.GetArray("Label1", Label1);
  controls.GetArray("lblMsg", lblMsg);
  controls.GetArray("lblMidasi", lblMidasi);
  controls.GetArray("lblFunction", lblFunction);
  // Enter and the space bar press it because it holds the focus; Esc because it cancels.
  cmdExit = controls.Get<QPushButton>("cmdExit");
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });

  preview_ =
      new KeyPreview(this, [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

frmKeyAsign::~frmKeyAsign() = default;

void frmKeyAsign::Form_Load() {
  if (state_.KeyboardKind == 1) ShowTenKeyPanel(lblMidasi, lblFunction);
  lblMsg[0]->setText(QString::fromStdString(AssignKindCaption(state_.AssignKind)));
  lblMsg[1]->setText(QString::fromStdString(std::string(" ").append(Trim(state_.AssignData))));
  for (int i = 0; i < 12; ++i) {
    SetValueCaption(*lblFunction[i], ValueLabel(state_.FuncKey[i]));
  }
}

void frmKeyAsign::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  DialogLabels labels(*this, setMainLabel_);
  AssignKeyDown(KeyCode, state_, labels, messages_);
}

void frmKeyAsign::cmdExit_Click() { reject(); }

void frmKeyAsign::showEvent(QShowEvent* event) {
  if (QWidget* owner = parentWidget()) {
    const QRect over = owner->frameGeometry();
    move(over.center() - QPoint(frameGeometry().width() / 2, frameGeometry().height() / 2));
  }
  cmdExit->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

}  // namespace quandor
