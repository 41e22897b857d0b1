#pragma once
// SPDX-License-Identifier: MIT
// The main window's behaviour, the same for both front-ends: its load and its close, the
// settings' view of it, the assignment and About commands and every control event, declared
// here once. A front-end's frmQuandorMain derives from MainWindow, implements MainWindowView
// on its widgets and wires each control's event to the handler of the same name.
#include <string>
#include <vector>

#include "common/CountingMessageBox.h"
#include "common/SharedState.h"
#include "browser/ListError.h"
#include "mainwindow/MainWindowView.h"
#include "mainwindow/WindowEnvironment.h"
#include "mainwindow/WindowViews.h"

namespace quandor {

class MainWindow {
 public:
  MainWindow(WindowEnvironment& environment, SharedState& state, MainWindowView& view);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;
  virtual ~MainWindow();

  // Every box of the window goes through this, so a jump can tell whether the drive recovery
  // spoke already.
  CountingMessageBox& WindowBoxes() { return messages_; }

  // Once the browser's controls exist, before any of their events is wired: the lists open on
  // the process's current folder with "*.*".
  void ShowStartFolder();
  // True while a drive change or a function-key jump runs: the two browser moves that let
  // waiting events run (settle) on their way. The window then ignores its other commands.
  bool Moving() const { return moving_ > 0; }

  // ---- Event handlers -----------------------------------------------------------------------
  void Form_Load();
  void Form_QueryUnload(int& Cancel);
  void Form_KeyDown(int& KeyCode, int Shift);
  void Drive1_Change();
  void Dir1_Change();
  void Dir1_OpenFailed(const ListError& error);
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

 protected:
  WindowEnvironment& env_;
  SharedState& state_;

 private:
  BrowserSettingsWindow SettingsView();

  MainWindowView& view_;
  CountingMessageBox messages_;
  int moving_ = 0;
};

}  // namespace quandor
