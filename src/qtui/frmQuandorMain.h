#pragma once
// SPDX-License-Identifier: MIT
// The main window: the browser and the chosen-files list on the left, the function-key panel
// on the right, the six date and time boxes and the apply command below it.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowEnvironment.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace quandor {
class MoveReadings;
class MoveVolumes;
}  // namespace quandor

namespace quandor::qtui {

class BrowserWidgets;
class ChosenList;
class DriveList;
class FileList;
class FolderList;
class KeyPreview;
class LineShape;
class PatternBox;

class frmQuandorMain : public QMainWindow, public MainWindowView, public MainWindow {
  Q_OBJECT

 public:
  // Builds the window and runs its load handling; the window is not shown yet.
  frmQuandorMain(WindowEnvironment& environment, SharedState& state, QWidget* parent = nullptr);
  ~frmQuandorMain() override;

  // Shows the window centred on the screen with the focus on the drive list.
  void ShowCentred();

  // ---- Controls, named as designed; arrays of like controls are indexed from 0 ----------
  DriveList* Drive1 = nullptr;
  FolderList* Dir1 = nullptr;
  FileList* File1 = nullptr;
  PatternBox* txtFileName = nullptr;
  ChosenList* lstFileList = nullptr;
  QPushButton* cmdAllAdd = nullptr;
  QPushButton* cmdAdd = nullptr;
  QPushButton* cmdErase = nullptr;
  QPushButton* cmdAllErase = nullptr;
  QPushButton* cmdExec = nullptr;
  QPushButton* cmdExit = nullptr;
  QComboBox* cmbYear = nullptr;
  QComboBox* cmbMonth = nullptr;
  QComboBox* cmbDay = nullptr;
  QComboBox* cmbHour = nullptr;
  QComboBox* cmbMinute = nullptr;
  QComboBox* cmbSecond = nullptr;
  std::array<QLabel*, 12> Label1{};
  std::array<QLabel*, 12> lblMidasi{};
  std::array<QLabel*, 12> lblFunction{};
  std::array<LineShape*, 2> Line1{};

  // Menu bar entries and the items of each menu.
  std::array<QMenu*, 3> mnu0{};
  std::array<QAction*, 7> mnu1{};
  std::array<QAction*, 3> mnu2{};
  std::array<QAction*, 2> mnu2_0{};
  std::array<QAction*, 1> mnu3{};

  // The browser's controls as the handlers and the settings see them.
  BrowserWidgets& Browser() { return *browser_; }

  // ---- MainWindowView --------------------------------------------------------------------
  BrowserControls& MainBrowser() override;
  void ShowKeyRow(int index, const KeyPanelRow& row) override;
  void SetFunctionLabel(int index, const std::string& caption) override;
  bool LogFileChecked() const override;
  void SetLogFileChecked(bool on) override;
  void StretchMenuRule() override;
  void AddDateChoice(std::size_t box, const std::string& text) override;
  void StartDateBox(std::size_t box, const std::string& text) override;
  std::string DateBoxText(std::size_t box) const override;
  void FocusDateBox(std::size_t box) override;
  void RequestWindowClose() override { close(); }
  void OpenKeyAsign() override;
  void OpenAbout() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  void CreateMenus();
  void CreateBrowser();
  QComboBox* DateBox(std::size_t box) const;

  // What the browser's running move remembers (the folders and volumes it read, the boxes it
  // showed), and the volumes as the drive and folder lists see them through it.
  std::unique_ptr<MoveReadings> move_;
  std::unique_ptr<MoveVolumes> volumes_;
  std::unique_ptr<BrowserWidgets> browser_;
  KeyPreview* keyPreview_ = nullptr;
};

}  // namespace quandor::qtui
