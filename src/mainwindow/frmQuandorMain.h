#pragma once
// The main window: the browser and the chosen-files list on the left, the function-key panel
// on the right, the six date and time boxes and the apply command below it.
#include <QMainWindow>
#include <array>

#include "common/SharedState.h"
#include "mainwindow/WindowEnvironment.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace quandor {

class LineShape;

class frmQuandorMain : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window and runs its load handling; the window is not shown yet.
  frmQuandorMain(WindowEnvironment& environment, SharedState& state, QWidget* parent = nullptr);
  ~frmQuandorMain() override;

  // Shows the window centred on the screen with the focus on the drive list.
  void ShowCentred();

  // ---- Controls, named as designed; arrays of like controls are indexed from 0 ----------
  QComboBox* Drive1 = nullptr;
  QListWidget* Dir1 = nullptr;
  QListWidget* File1 = nullptr;
  QLineEdit* txtFileName = nullptr;
  QListWidget* lstFileList = nullptr;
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
  void cmdExec_Click();
  void cmdExit_Click();
  void mnu1_Click(int Index);
  void mnu2_Click(int Index);
  void mnu2_0_Click(int Index);
  void mnu3_Click(int Index);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateControls(QWidget* client);
  void CreateMenus();
  void FillDateBoxes(const StampDate& now);
  std::string FolderListPath() const;

  WindowEnvironment& env_;
  SharedState& state_;
};

}  // namespace quandor
