#pragma once
// SPDX-License-Identifier: MIT
// The About window: version, keyboard kind and a button that starts the system's
// information tool. Modal, fixed size, with no owner; it changes no state of the program.
// Its accessible description holds all its texts in the design's order, so a screen reader
// opening it tells the version and the keyboard kind.
#include <QDialog>
#include <array>
#include <vector>

#include "about/AboutWindow.h"
#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/SharedState.h"

class QLabel;
class QPushButton;

namespace quandor::qtui {

class KeyPreview;
class LineShape;

class frmAbout : public QDialog, public AboutView, public AboutWindow {
  Q_OBJECT

 public:
  // centreOver: the window to open centred over (null: the screen); the About window gets
  // no parent widget, only that window as its transient parent, which keeps it out of the
  // task bar. system: where StartSysInfo looks (null: the real registry and PATH).
  frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
           QWidget* centreOver, SysInfoSystem* system = nullptr);
  ~frmAbout() override;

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

  // ---- AboutView --------------------------------------------------------------------------
  void SetKeyboardTypeLabel(const std::string& caption) override;
  void SetWindowCaption(const std::string& caption) override;
  void CloseWindow() override { accept(); }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  KeyPreview* preview_ = nullptr;
  void OfferWholeText();

  std::vector<QLabel*> texts_;  // the window's texts in the design's order
  QWidget* centreOver_;
};

}  // namespace quandor::qtui
