#include "functionkeys/frmKeyAsign.h"

#include <QLabel>
#include <QPushButton>

#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "functionkeys/KeyAssignment.h"
#include "toolkit/KeyPanel.h"
#include "toolkit/KeyPreview.h"
#include "toolkit/Twips.h"

namespace quandor {
namespace {

class DialogLabels : public AssignmentLabels {
 public:
  DialogLabels(frmKeyAsign& dialog, const frmKeyAsign::MainLabelSetter& setMain)
      : dialog_(dialog), setMain_(setMain) {}
  void SetDialogLabel(int index, const std::string& caption) override {
    dialog_.lblFunction[index]->setText(QString::fromStdString(caption));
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
  setObjectName("frmKeyAsign");
  setWindowTitle(QStringLiteral("ﾌｧﾝｸｼｮﾝｷｰの割付"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  if (owner) setWindowIcon(owner->windowIcon());
  setFixedSize(Px(7290), Px(5685));
  setModal(true);

  auto label = [this](const char* name, const QString& text, QRect r, bool border) {
    auto* l = new QLabel(text, this);
    l->setTextFormat(Qt::PlainText);
    l->setObjectName(name);
    l->setGeometry(r);
    if (border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    return l;
  };
  Label1[2] = label("Label1(2)", QStringLiteral("次のﾃﾞｰﾀをﾌｧﾝｸｼｮﾝｷｰに割り付けます"),
                    TwipsRect(120, 120, 3210, 210), false);
  Label1[3] = label("Label1(3)", QStringLiteral("割り付けたいﾌｧﾝｸｼｮﾝｷｰを押してください"),
                    TwipsRect(120, 375, 3210, 210), false);
  Label1[0] =
      label("Label1(0)", QStringLiteral("割り付ける種類："), TwipsRect(255, 855, 1260, 210), false);
  lblMsg[0] = label("lblMsg(0)", QString(), TwipsRect(1515, 855, 2925, 240), true);
  Label1[1] = label("Label1(1)", QStringLiteral("割り付けるﾃﾞｰﾀ："),
                    TwipsRect(255, 1110, 1260, 210), false);
  lblMsg[1] = label("lblMsg(1)", QString(), TwipsRect(1515, 1110, 5445, 240), true);
  BuildKeyPanel(this, TwipsRect(180, 1620, 465, 270), TwipsRect(660, 1620, 6300, 270), Px(270),
                lblMidasi, lblFunction);
  cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
  cmdExit->setObjectName("cmdExit");
  cmdExit->setGeometry(TwipsRect(5205, 5100, 1770, 390));
  // Enter and the space bar press it because it holds the focus; Esc because it cancels.
  cmdExit->setAutoDefault(true);
  cmdExit->setDefault(false);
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
    lblFunction[i]->setText(QString::fromStdString(ValueLabel(state_.FuncKey[i])));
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
