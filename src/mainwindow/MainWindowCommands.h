#pragma once
// The main window's commands on its browser, for both front-ends, with the guard of a
// browser move: a move (a drive change, a function-key jump) lets waiting events run, and
// commands that arrive meanwhile are ignored instead of running inside it. The window's
// event handlers forward here, one line each.
#include <string>
#include <vector>

#include "common/CountingMessageBox.h"
#include "common/SharedState.h"
#include "mainwindow/BrowserControls.h"
#include "mainwindow/WindowViews.h"

namespace quandor {

class MainWindowCommands {
 public:
  explicit MainWindowCommands(BrowserControls& browser) : browser_(browser) {}

  // True while a move runs; the window then ignores its other commands as well.
  bool Moving() const { return moving_ > 0; }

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
  // "設定開始": the window gives its date boxes, the year box's focus and remove-all.
  void cmdExec_Click(BrowserApplyTarget::Window window, MessageBoxService& messages);
  // The key preview's F1..F12: the function-key jump.
  void Form_KeyDown(int& KeyCode, const SharedState& state, CountingMessageBox& messages);

 private:
  BrowserControls& browser_;
  int moving_ = 0;
};

}  // namespace quandor
