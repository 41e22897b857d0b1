#pragma once
// The main window: the browser and the chosen-files list on the left, the function-key panel
// on the right, the six date and time boxes and the apply command below it.
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedState.h"
#include "mainwindow/WindowEnvironment.h"

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;

namespace quandor {

class BrowserWidgets;
class ChosenList;
class CountingMessageBox;
class DriveList;
class FileList;
class FolderList;
class KeyPreview;
class LineShape;
class MainWindowCommands;
class MoveReadings;
class MoveVolumes;
class PatternBox;

class frmQuandorMain : public QMainWindow {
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

  // ---- Event handlers ---------------------------------------------------------------------
  void Form_Load();
  void Form_QueryUnload(int& Cancel);
  void Form_KeyDown(int& KeyCode, int Shift);
  void Drive1_Change();
  void Dir1_Change();
  void txtFileName_KeyDown(int& KeyCode, int Shift);
  void txtFileName_KeyPress(int& KeyAscii);
  void cmdAdd_Click();
  void cmdAllAdd_Click();
  void cmdErase_Click();
  void cmdAllErase_Click();
  void File1_DblClick();
  void lstFileList_DblClick();
  void lstFileList_OLEDragDrop(const std::vector<std::string>& files);
  void cmdExec_Click();
  void cmdExit_Click();
  void mnu1_Click(int Index);
  void mnu2_Click(int Index);
  void mnu2_0_Click(int Index);
  void mnu3_Click(int Index);

  // Reads the settings file (true when all of it was applied); writes it.
  bool GetIniFile();
  void PutIniFile();

  // The browser's controls as the handlers and the settings see them.
  BrowserWidgets& Browser() { return *browser_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  void CreateMenus();
  void CreateBrowser();
  void FillDateBoxes(const StampDate& now);

  WindowEnvironment& env_;
  SharedState& state_;
  // Counts the error boxes shown, so a jump can tell whether the drive recovery spoke already.
  std::unique_ptr<CountingMessageBox> messages_;
  // What the browser's running move remembers (the folders and volumes it read, the boxes it
  // showed), and the volumes as the drive and folder lists see them through it.
  std::unique_ptr<MoveReadings> move_;
  std::unique_ptr<MoveVolumes> volumes_;
  std::unique_ptr<BrowserWidgets> browser_;
  KeyPreview* keyPreview_ = nullptr;
  // The browser commands, with the guard that ignores commands arriving during a move.
  std::unique_ptr<MainWindowCommands> commands_;
};

}  // namespace quandor
