#pragma once
// The main window on Win32: the browser and the chosen-files list on the left, the
// function-key panel on the right, the six date and time boxes and the apply command below.
// Built from the main window's design table; every handler forwards to the core.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/CountingMessageBox.h"
#include "common/SharedState.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/MoveReadings.h"
#include "mainwindow/MoveVolumes.h"
#include "mainwindow/WindowEnvironment.h"
#include "winui/toolkit/BrowserLists.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

class frmQuandorMain : public Form {
 public:
  // Builds the window and runs its load handling; the window is not shown yet. appTitle is
  // the application title the About window shows.
  frmQuandorMain(WindowEnvironment& environment, SharedState& state, std::string appTitle);
  ~frmQuandorMain() override;

  // Shows the window centred on the screen with the focus on the drive list.
  void ShowCentred();

  // ---- Controls, named as designed ----------------------------------------------------------
  DriveList* Drive1 = nullptr;
  FolderList* Dir1 = nullptr;
  FileList* File1 = nullptr;
  TextBox* txtFileName = nullptr;
  ChosenList* lstFileList = nullptr;
  Button* cmdAllAdd = nullptr;
  Button* cmdAdd = nullptr;
  Button* cmdErase = nullptr;
  Button* cmdAllErase = nullptr;
  Button* cmdExec = nullptr;
  Button* cmdExit = nullptr;
  std::array<DropDown*, 6> dateBoxes{};  // cmbYear .. cmbSecond, in the design's list order
  std::array<Label*, 12> lblMidasi{};
  std::array<Label*, 12> lblFunction{};
  // The hidden mnu2(2)'s check mark: the entry is not in the menu, its mark lives on.
  bool mnu2_2_Checked = false;

  // ---- Event handlers -------------------------------------------------------------------------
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

  bool GetIniFile();
  void PutIniFile();

  BrowserLists& Browser() { return *browser_; }
  // Becomes true when the window has been closed (the program then ends).
  bool Closed() const { return Destroyed(); }

 protected:
  bool OnClose() override;
  void OnMenu(const MenuEntry& entry) override;
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void TakeControls();
  void WireBrowser();
  void FillDateBoxes(const StampDate& now);

  WindowEnvironment& env_;
  SharedState& state_;
  std::string appTitle_;
  std::unique_ptr<CountingMessageBox> messages_;
  // What the browser's running move remembers (the folders and volumes it read, the boxes it
  // showed), and the volumes as the drive and folder lists see them through it.
  std::unique_ptr<MoveReadings> move_;
  std::unique_ptr<MoveVolumes> volumes_;
  std::unique_ptr<BrowserLists> browser_;
  // The browser commands, with the guard that ignores commands arriving during a move.
  std::unique_ptr<MainWindowCommands> commands_;
};

}  // namespace quandor::winui
