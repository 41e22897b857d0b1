// SPDX-License-Identifier: MIT
#include "qtui/frmAbout.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "about/AboutDesign.h"
#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/DesignedWindow.h"
#include "qtui/toolkit/KeyPanelLabels.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/ReadableText.h"
#include "qtui/toolkit/Twips.h"

namespace quandor::qtui {

frmAbout::frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
                   QWidget* centreOver, SysInfoSystem* system)
    : QDialog(nullptr),
      AboutWindow(state, messageBox, launcher, system, static_cast<AboutView&>(*this)),
      centreOver_(centreOver) {
  const design::WindowSpec& window = AboutDesign();
  FrameAsDesigned(*this, window);
  setModal(true);
  setFixedSize(Px(window.clientWidth), Px(window.clientHeight));
  setWindowIcon(AppIcon());

  const DesignedControls controls(this, window.controls);
  picIcon = controls.Get<QLabel>("picIcon");
  lblDescription = controls.Get<QLabel>("lblDescription");
  lblTitle = controls.Get<QLabel>("lblTitle");
  Label3 = controls.Get<QLabel>("Label3");
  lblKeyboardType = controls.Get<QLabel>("lblKeyboardType");
  controls.GetArray("Line1", Line1);
  Label1 = controls.Get<QLabel>("Label1");
  cmdOK = controls.Get<QPushButton>("cmdOK");
  Label2 = controls.Get<QLabel>("Label2");
  cmdSysInfo = controls.Get<QPushButton>("cmdSysInfo");
  // The texts stand from the top left of their labels, as designed.
  for (QLabel* label : {lblDescription, lblTitle, Label3, lblKeyboardType, Label1, Label2}) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  }
  for (const design::ControlSpec& spec : controls.Specs()) {
    if (spec.kind == design::Kind::Label) {
      texts_.push_back(controls.Get<QLabel>(design::ControlName(spec)));
    }
  }
  KeepBlackTextReadable(lblDescription);
  KeepBlackTextReadable(lblTitle);
  connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
  connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

  preview_ = PreviewKeysAsDesigned(*this, window, {});
  cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::SetKeyboardTypeLabel(const std::string& caption) {
  SetValueCaption(*lblKeyboardType, caption);
  OfferWholeText();
}

void frmAbout::SetWindowCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

// A screen reader tells a window that opens by its name and its description: the description
// holds every text of the window in the design's order (a value label by its value), so the
// version and the keyboard kind are heard with the rest.
void frmAbout::OfferWholeText() {
  QStringList parts;
  for (const QLabel* label : texts_) {
    const QString value = label->accessibleDescription().trimmed();
    const QString text = value.isEmpty() ? label->text().trimmed() : value;
    if (!text.isEmpty()) parts.append(text);
  }
  setAccessibleDescription(parts.join(QLatin1Char(' ')));
}

void frmAbout::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    Form_Load();
    PlaceAsDesigned(*this, AboutDesign(), centreOver_);
  }
  QDialog::showEvent(event);
}

}  // namespace quandor::qtui
