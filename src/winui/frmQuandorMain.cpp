// SPDX-License-Identifier: MIT
#include "winui/frmQuandorMain.h"

#include "mainwindow/MainWindowDesign.h"
#include "winui/frmAbout.h"
#include "winui/frmKeyAsign.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {
frmQuandorMain::frmQuandorMain(WindowEnvironment& environment, SharedState& state)
    : MainWindow(environment, state, static_cast<MainWindowView&>(*this)),
      move_(std::make_unique<MoveReadings>()),
      volumes_(std::make_unique<MoveVolumes>(*environment.volumes, *move_)) {
  // The start is one move: the volumes, from the drive list's first filling on, and each
  // folder it shows are read once.
  const MoveReadings::Remembering start(*move_);
  const design::WindowSpec& spec = MainWindowDesign();
  Build(spec, design::WindowCaption(spec), nullptr, volumes_.get());
  TakeControls();
  WireBrowser();
  Form_Load();
}

frmQuandorMain::~frmQuandorMain() = default;

void frmQuandorMain::TakeControls() {
  Drive1 = Get<DriveList>("Drive1");
  Dir1 = Get<FolderList>("Dir1");
  File1 = Get<FileList>("File1");
  txtFileName = Get<TextBox>("txtFileName");
  lstFileList = Get<ChosenList>("lstFileList");
  cmdAllAdd = Get<Button>("cmdAllAdd");
  cmdAdd = Get<Button>("cmdAdd");
  cmdErase = Get<Button>("cmdErase");
  cmdAllErase = Get<Button>("cmdAllErase");
  cmdExec = Get<Button>("cmdExec");
  cmdExit = Get<Button>("cmdExit");
  const auto lists = MainWindowDateLists();
  for (std::size_t i = 0; i < dateBoxes.size() && i < lists.size(); ++i) {
    dateBoxes[i] = Get<DropDown>(std::string(lists[i].box));
  }
  for (std::size_t i = 0; i < 12; ++i) {
    lblMidasi[i] = Get<Label>(design::MemberName("lblMidasi", static_cast<int>(i)));
    lblFunction[i] = Get<Label>(design::MemberName("lblFunction", static_cast<int>(i)));
  }
  cmdAllAdd->onClick = [this] { cmdAllAdd_Click(); };
  cmdAdd->onClick = [this] { cmdAdd_Click(); };
  cmdErase->onClick = [this] { cmdErase_Click(); };
  cmdAllErase->onClick = [this] { cmdAllErase_Click(); };
  cmdExec->onClick = [this] { cmdExec_Click(); };
  cmdExit->onClick = [this] { cmdExit_Click(); };
}

void frmQuandorMain::WireBrowser() {
  browser_ = std::make_unique<BrowserLists>(*Drive1, *Dir1, *txtFileName, *File1, *lstFileList,
                                            WindowBoxes(), *move_);
  ShowStartFolder();
  Drive1->onChange = [this] { Drive1_Change(); };
  Dir1->onChange = [this] { Dir1_Change(); };
  Dir1->onOpenFailed = [this](const ListError& error) { Dir1_OpenFailed(error); };
  txtFileName->onKeyDown = [this](int& keyCode, int shift) { txtFileName_KeyDown(keyCode, shift); };
  txtFileName->onKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
  File1->onDblClick = [this] { File1_DblClick(); };
  lstFileList->onDblClick = [this] { lstFileList_DblClick(); };
  lstFileList->onFilesDropped = [this](const std::vector<std::string>& files) {
    lstFileList_OLEDragDrop(files);
  };
}

void frmQuandorMain::ShowCentred() {
  PlaceAsDesigned();
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  Drive1->Focus();
}

bool frmQuandorMain::OnClose() {
  int cancel = 0;
  Form_QueryUnload(cancel);
  return cancel == 0;
}

LRESULT frmQuandorMain::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Windows asking the session to end: the same question as every other close request.
  if (message == WM_QUERYENDSESSION) return OnClose() ? TRUE : FALSE;
  return Form::OnMessage(message, wParam, lParam);
}

void frmQuandorMain::OnMenu(const MenuEntry& entry) {
  if (entry.name == "mnu1") mnu1_Click(entry.index);
  if (entry.name == "mnu2") mnu2_Click(entry.index);
  if (entry.name == "mnu2_0") mnu2_0_Click(entry.index);
  if (entry.name == "mnu3") mnu3_Click(entry.index);
}

// ---- MainWindowView ------------------------------------------------------------------------

BrowserControls& frmQuandorMain::MainBrowser() { return *browser_; }

void frmQuandorMain::ShowKeyRow(int index, const KeyPanelRow& row) {
  winui::ShowKeyRow(*lblMidasi[static_cast<std::size_t>(index)],
                    *lblFunction[static_cast<std::size_t>(index)], row);
}

void frmQuandorMain::SetFunctionLabel(int index, const std::string& caption) {
  lblFunction[static_cast<std::size_t>(index)]->SetValue(caption);
}

// The right end of both lines at the window's outer width, border included.
void frmQuandorMain::StretchMenuRule() {
  RECT frame{};
  GetWindowRect(hwnd(), &frame);
  for (DrawnLine& line : Lines()) line.ends.x2 = PxToTwips(frame.right - frame.left, Dpi());
  InvalidateRect(hwnd(), nullptr, TRUE);
}

void frmQuandorMain::AddDateChoice(std::size_t box, const std::string& text) {
  dateBoxes[box]->AddChoice(text);
}
void frmQuandorMain::StartDateBox(std::size_t box, const std::string& text) {
  dateBoxes[box]->StartOn(text);
}
std::string frmQuandorMain::DateBoxText(std::size_t box) const { return dateBoxes[box]->Text(); }
void frmQuandorMain::FocusDateBox(std::size_t box) { dateBoxes[box]->Focus(); }

void frmQuandorMain::OpenKeyAsign() {
  frmKeyAsign dialog(
      state_, *env_.messageBox,
      [this](int index, const std::string& caption) { SetFunctionLabel(index, caption); }, hwnd());
  dialog.ShowModal();
}

void frmQuandorMain::OpenAbout() {
  frmAbout about(state_, WindowBoxes(), *env_.launcher, hwnd());
  about.ShowModal();
}

}  // namespace quandor::winui
