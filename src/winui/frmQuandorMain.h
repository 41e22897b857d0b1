#pragma once
// SPDX-License-Identifier: MIT
// The main window on Win32: the browser and the chosen-files list on the left, the
// function-key panel on the right, the six date and time boxes and the apply command below.
// Built from the main window's design table; every handler forwards to the core.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/SharedState.h"
#include "mainwindow/MainWindow.h"
#include "mainwindow/MainWindowView.h"
#include "browser/MoveReadings.h"
#include "browser/MoveVolumes.h"
#include "mainwindow/WindowEnvironment.h"
#include "winui/toolkit/BrowserLists.h"
#include "winui/toolkit/Form.h"

namespace quandor::winui {

class frmQuandorMain : public Form, public MainWindowView, public MainWindow {
 public:
  // Builds the window and runs its load handling; the window is not shown yet.
  frmQuandorMain(WindowEnvironment& environment, SharedState& state);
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

  // ---- MainWindowView ------------------------------------------------------------------------
  BrowserControls& MainBrowser() override;
  void ShowKeyRow(int index, const KeyPanelRow& row) override;
  void SetFunctionLabel(int index, const std::string& caption) override;
  bool LogFileChecked() const override { return Checked("mnu2(2)"); }
  void SetLogFileChecked(bool on) override { SetChecked("mnu2(2)", on); }
  void StretchMenuRule() override;
  void AddDateChoice(std::size_t box, const std::string& text) override;
  void StartDateBox(std::size_t box, const std::string& text) override;
  std::string DateBoxText(std::size_t box) const override;
  void FocusDateBox(std::size_t box) override;
  void RequestWindowClose() override { RequestClose(); }
  void OpenKeyAsign() override;
  void OpenAbout() override;

  BrowserLists& Browser() { return *browser_; }
  // Becomes true when the window has been closed (the program then ends).
  bool Closed() const { return Destroyed(); }

 protected:
  bool OnClose() override;
  void OnMenu(const MenuEntry& entry) override;
  void OnPreviewKey(int& keyCode, int shift) override { Form_KeyDown(keyCode, shift); }
  LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void TakeControls();
  void WireBrowser();

  // What the browser's running move remembers (the folders and volumes it read, the boxes it
  // showed), and the volumes as the drive and folder lists see them through it.
  std::unique_ptr<MoveReadings> move_;
  std::unique_ptr<MoveVolumes> volumes_;
  std::unique_ptr<BrowserLists> browser_;
};

}  // namespace quandor::winui
