// SPDX-License-Identifier: MIT
#include "qtui/frmKeyAsign.h"

#include <QLabel>
#include <QPushButton>

#include "functionkeys/KeyAsignDesign.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/DesignedWindow.h"
#include "qtui/toolkit/KeyPanelLabels.h"
#include "qtui/toolkit/KeyPreview.h"
#include "qtui/toolkit/Twips.h"

namespace quandor::qtui {

frmKeyAsign::frmKeyAsign(SharedState& state, MessageBoxService& messages,
                         MainLabelSetter setMainLabel, QWidget* owner)
    : QDialog(owner),
      KeyAsignDialog(state, messages, std::move(setMainLabel), static_cast<KeyAsignView&>(*this)) {
  const design::WindowSpec& window = KeyAsignDesign();
  FrameAsDesigned(*this, window);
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

  preview_ = PreviewKeysAsDesigned(
      *this, window, [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

frmKeyAsign::~frmKeyAsign() = default;

void frmKeyAsign::ShowKeyRow(int index, const KeyPanelRow& row) {
  qtui::ShowKeyRow(*lblMidasi[index], *lblFunction[index], row);
}

void frmKeyAsign::SetFunctionLabel(int index, const std::string& caption) {
  SetValueCaption(*lblFunction[index], caption);
}

void frmKeyAsign::SetMsgLabel(int index, const std::string& caption) {
  SetValueCaption(*lblMsg[index], caption);
}

void frmKeyAsign::cmdExit_Click() { reject(); }

void frmKeyAsign::showEvent(QShowEvent* event) {
  PlaceAsDesigned(*this, KeyAsignDesign(), parentWidget());
  cmdExit->setFocus(Qt::OtherFocusReason);
  QDialog::showEvent(event);
}

}  // namespace quandor::qtui
