#include "mainwindow/MainWindowCommands.h"

#include "functionkeys/FunctionKeyJump.h"
#include "mainwindow/BrowserHandlers.h"
#include "stamping/ApplyCommand.h"

namespace quandor {

void MainWindowCommands::Drive1_Change() {
  const CommandsIgnored move(moving_);
  browser::Drive1_Change(browser_);
}

void MainWindowCommands::Dir1_Change() { browser::Dir1_Change(browser_); }

void MainWindowCommands::txtFileName_KeyDown(int& KeyCode, int Shift) {
  browser::txtFileName_KeyDown(browser_, KeyCode, Shift);
}

void MainWindowCommands::txtFileName_KeyPress(int& KeyAscii) {
  browser::txtFileName_KeyPress(KeyAscii);
}

void MainWindowCommands::cmdAdd_Click() {
  if (!Moving()) browser::cmdAdd_Click(browser_);
}
void MainWindowCommands::cmdAllAdd_Click() {
  if (!Moving()) browser::cmdAllAdd_Click(browser_);
}
void MainWindowCommands::cmdErase_Click() {
  if (!Moving()) browser::cmdErase_Click(browser_);
}
void MainWindowCommands::cmdAllErase_Click() {
  if (!Moving()) browser::cmdAllErase_Click(browser_);
}
void MainWindowCommands::File1_DblClick() {
  if (!Moving()) browser::File1_DblClick(browser_);
}
void MainWindowCommands::lstFileList_DblClick() {
  if (!Moving()) browser::lstFileList_DblClick(browser_);
}

void MainWindowCommands::lstFileList_OLEDragDrop(const std::vector<std::string>& files) {
  if (!Moving()) browser::lstFileList_OLEDragDrop(browser_, files);
}

void MainWindowCommands::cmdExec_Click(BrowserApplyTarget::Window window,
                                       MessageBoxService& messages) {
  if (Moving()) return;
  BrowserApplyTarget target(browser_, std::move(window));
  RunApplyCommand(target, messages);
}

void MainWindowCommands::Form_KeyDown(int& KeyCode, const SharedState& state,
                                      CountingMessageBox& messages) {
  if (Moving()) return;
  const CommandsIgnored move(moving_);
  BrowserJumpTarget target(browser_, messages);
  FunctionKeyJump(KeyCode, state, target, messages);
}

}  // namespace quandor
