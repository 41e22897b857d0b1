// SPDX-License-Identifier: MIT
#include "mainwindow/MainWindow.h"

#include "common/FuncKeyNames.h"
#include "functionkeys/FunctionKeyJump.h"
#include "functionkeys/FunctionKeyUse.h"
#include "functionkeys/KeyAssignment.h"
#include "browser/BrowserHandlers.h"
#include "mainwindow/MainWindowDesign.h"
#include "settings/IniFile.h"
#include "stamping/ApplyCommand.h"

namespace quandor {

MainWindow::MainWindow(WindowEnvironment& environment, SharedState& state, MainWindowView& view)
    : env_(environment), state_(state), view_(view), messages_(*environment.messageBox) {}

MainWindow::~MainWindow() = default;

BrowserSettingsWindow MainWindow::SettingsView() {
  return BrowserSettingsWindow(
      view_.MainBrowser(), env_.programDir,
      {[this](int index, const std::string& caption) { view_.SetFunctionLabel(index, caption); },
       [this] { return view_.LogFileChecked(); },
       [this](bool on) { view_.SetLogFileChecked(on); }});
}

void MainWindow::ShowStartFolder() {
  browser::ShowStartFolder(view_.MainBrowser(), env_.currentDir, env_.programDir);
}

void MainWindow::Form_Load() {
  // 1. The keyboard kind: a keyboard with ten function keys drops F11 and F12.
  state_.KeyboardKind = KeyboardKindFromCode(env_.keyboardTypeCode);
  ShowKeyPanel(view_, state_.KeyboardKind);
  // 2-3. The settings: read the file, or write a fresh one at a first start.
  state_.IniDir = env_.settingsDir;
  BrowserSettingsWindow settings = SettingsView();
  LoadSettings(state_, settings, messages_);

  // 4. One reading of the present moment serves all six boxes.
  const StampDate now = env_.clock ? env_.clock() : StampDate{};
  // 5-6. The etched rule under the menu bar (coloured as designed) spans the whole window.
  view_.StretchMenuRule();
  // 7. The lists, box after box in the design's order; 8. each box's text from the reading.
  const auto lists = MainWindowDateLists();
  for (std::size_t box = 0; box < lists.size(); ++box) {
    for (const std::string& choice : design::DateChoices(lists[box])) {
      view_.AddDateChoice(box, choice);
    }
  }
  for (std::size_t box = 0; box < lists.size(); ++box) {
    view_.StartDateBox(box, design::DateText(lists[box].form, now.*(lists[box].field)));
  }
}

void MainWindow::Form_QueryUnload(int& Cancel) {
  const int answer = messages_.Show(
      kCloseQuestion, mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2, kMessageTitle);
  if (answer != mb::kAnswerYes) {
    Cancel = 1;
    return;
  }
  PutIniFile();
}

void MainWindow::Form_KeyDown(int& KeyCode, int Shift) {
  // Alt+F4 is left to the system (it comes back as the close request), and so are the other
  // Alt keys where the system keeps them.
  if (UseOfFunctionKey(KeyCode, Shift) != FunctionKeyUse::Command) return;
  if (Moving()) return;
  const CommandsIgnored ignoring(moving_);
  BrowserJumpTarget target(view_.MainBrowser(), messages_);
  FunctionKeyJump(KeyCode, state_, target, messages_);
}

void MainWindow::Drive1_Change() {
  const CommandsIgnored ignoring(moving_);
  browser::Drive1_Change(view_.MainBrowser());
}

void MainWindow::Dir1_Change() { browser::Dir1_Change(view_.MainBrowser()); }

void MainWindow::Dir1_OpenFailed(const ListError& error) {
  browser::Dir1_OpenFailed(view_.MainBrowser(), error);
}

void MainWindow::txtFileName_KeyDown(int& KeyCode, int Shift) {
  browser::txtFileName_KeyDown(view_.MainBrowser(), KeyCode, Shift);
}

void MainWindow::txtFileName_KeyPress(int& KeyAscii) { browser::txtFileName_KeyPress(KeyAscii); }

void MainWindow::cmdAdd_Click() {
  if (!Moving()) browser::cmdAdd_Click(view_.MainBrowser());
}
void MainWindow::cmdAllAdd_Click() {
  if (!Moving()) browser::cmdAllAdd_Click(view_.MainBrowser());
}
void MainWindow::cmdErase_Click() {
  if (!Moving()) browser::cmdErase_Click(view_.MainBrowser());
}
void MainWindow::cmdAllErase_Click() {
  if (!Moving()) browser::cmdAllErase_Click(view_.MainBrowser());
}
void MainWindow::File1_DblClick() {
  if (!Moving()) browser::File1_DblClick(view_.MainBrowser());
}
void MainWindow::lstFileList_DblClick() {
  if (!Moving()) browser::lstFileList_DblClick(view_.MainBrowser());
}
void MainWindow::lstFileList_OLEDragDrop(const std::vector<std::string>& files) {
  if (!Moving()) browser::lstFileList_OLEDragDrop(view_.MainBrowser(), files);
}

void MainWindow::cmdExec_Click() {
  if (Moving()) return;
  BrowserApplyTarget target(
      view_.MainBrowser(),
      {[this] {
         auto text = [this](std::size_t box) { return view_.DateBoxText(box); };
         return DateBoxTexts{text(0), text(1), text(2), text(3), text(4), text(5)};
       },
       [this] { view_.FocusDateBox(0); }, [this] { cmdAllErase_Click(); }});
  RunApplyCommand(target, messages_);
}

void MainWindow::cmdExit_Click() { view_.RequestWindowClose(); }

// The index is not looked at: only the quit entry can be chosen.
void MainWindow::mnu1_Click(int /*Index*/) { view_.RequestWindowClose(); }

// Only the hidden mnu2(2) does anything: it turns its check mark over.
void MainWindow::mnu2_Click(int Index) {
  if (Index == 2) view_.SetLogFileChecked(!view_.LogFileChecked());
}

void MainWindow::mnu2_0_Click(int Index) {
  if (Moving()) return;
  state_.AssignKind = Index;
  BrowserControls& browser = view_.MainBrowser();
  state_.AssignData = AssignDataFor(Index, browser.Folder(), browser.Pattern());
  view_.OpenKeyAsign();
}

void MainWindow::mnu3_Click(int /*Index*/) {
  if (!Moving()) view_.OpenAbout();
}

bool MainWindow::GetIniFile() {
  BrowserSettingsWindow settings = SettingsView();
  return quandor::GetIniFile(state_, settings);
}

void MainWindow::PutIniFile() {
  const BrowserSettingsWindow settings = SettingsView();
  quandor::PutIniFile(state_, settings, messages_);
}

}  // namespace quandor
