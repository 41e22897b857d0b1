// SPDX-License-Identifier: MIT
#include "qtui/frmAbout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "about/AboutDesign.h"
#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/KeyPanelLabels.h"
#include "qtui/toolkit/KeyPreview.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/ReadableText.h"
#include "qtui/toolkit/Twips.h"

namespace quandor::qtui {

frmAbout::frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
                   QWidget* centreOver, SysInfoSystem* system)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      state_(state),
      messageBox_(messageBox),
      launcher_(launcher),
      centreOver_(centreOver),
      ownSystem_(system ? nullptr : std::make_unique<PlatformSysInfoSystem>()),
      system_(system ? system : ownSystem_.get()) {
  const design::WindowSpec& window = AboutDesign();
  setObjectName(DesignText(window.name));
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
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

  preview_ = new KeyPreview(this, {});
  cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load() {
  SetValueCaption(*lblKeyboardType, KeyboardTypeCaption(state_.KeyboardKind));
  setWindowTitle(QApplication::applicationName() + DesignText(AboutDesign().caption));
  OfferWholeText();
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
    KeepWithOwnerWindow();
    CentreOverOwnerWindow();
  }
  QDialog::showEvent(event);
}

// No parent widget, but transient for the main window: the window manager (X11) and Windows
// then keep the About window out of the task bar and above the main window.
void frmAbout::KeepWithOwnerWindow() {
  if (!centreOver_) return;
  QWindow* owner = centreOver_->window()->windowHandle();
  if (owner && windowHandle()) windowHandle()->setTransientParent(owner);
}

void frmAbout::CentreOverOwnerWindow() {
  QRect over;
  if (centreOver_) {
    over = centreOver_->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    over = screen->availableGeometry();
  } else {
    return;
  }
  QRect place(QPoint(0, 0), frameGeometry().size());
  place.moveCenter(over.center());
  move(place.topLeft());
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() {
  quandor::StartSysInfo(*system_, launcher_, messageBox_,
                        QApplication::applicationName().toStdString());
}

}  // namespace quandor::qtui
