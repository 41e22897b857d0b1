#pragma once
// SPDX-License-Identifier: MIT
// The About window: version, keyboard kind and a button that starts the system's
// information tool. Modal, fixed size, with no owner; it changes no state of the program.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>

#include "about/StartSysInfo.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"

class QLabel;
class QPushButton;

namespace quandor::qtui {

class KeyPreview;
class LineShape;

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  // centreOver: the window to open centred over (null: the screen); the About window gets
  // no parent widget, only that window as its transient parent, which keeps it out of the
  // task bar. system: where StartSysInfo looks (null: the real registry and PATH).
  frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
           QWidget* centreOver, SysInfoSystem* system = nullptr);
  ~frmAbout() override;

  // Runs each time the window opens, before it is shown: keyboard kind and caption.
  void Form_Load();

  QLabel* picIcon = nullptr;
  QLabel* lblDescription = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* lblKeyboardType = nullptr;
  std::array<LineShape*, 2> Line1{};  // the etched rule: 0 white below, 1 grey above
  QLabel* Label1 = nullptr;
  QPushButton* cmdOK = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* cmdSysInfo = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Only the system's close (Alt+F4); the window has no key handling of its own.
  KeyPreview* preview_ = nullptr;
  void cmdOK_Click();
  void cmdSysInfo_Click();
  void KeepWithOwnerWindow();
  void CentreOverOwnerWindow();
  void OfferWholeText();

  std::vector<QLabel*> texts_;  // the window's texts in the design's order

  const SharedState& state_;
  MessageBoxService& messageBox_;
  Launcher& launcher_;
  QWidget* centreOver_;
  std::unique_ptr<SysInfoSystem> ownSystem_;
  SysInfoSystem* system_;
};

}  // namespace quandor::qtui
