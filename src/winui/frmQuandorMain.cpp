#include "winui/frmQuandorMain.h"

#include "common/FuncKeyNames.h"
#include "functionkeys/KeyAssignment.h"
#include "mainwindow/BrowserHandlers.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/WindowViews.h"
#include "settings/IniFile.h"
#include "winui/frmAbout.h"
#include "winui/frmKeyAsign.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {
namespace {

// The settings' view of this window.
BrowserSettingsWindow SettingsView(frmQuandorMain& w, const std::string& programDir) {
  return BrowserSettingsWindow(
      w.Browser(), programDir,
      {[&w](int index, const std::string& caption) {
         w.lblFunction[static_cast<std::size_t>(index)]->SetText(caption);
       },
       [&w] { return w.mnu2_2_Checked; }, [&w](bool on) { w.mnu2_2_Checked = on; }});
}

}  // namespace

frmQuandorMain::frmQuandorMain(WindowEnvironment& environment, SharedState& state,
                               std::string appTitle)
    : env_(environment),
      state_(state),
      appTitle_(std::move(appTitle)),
      messages_(std::make_unique<CountingMessageBox>(*environment.messageBox)),
      move_(std::make_unique<MoveReadings>()),
      volumes_(std::make_unique<MoveVolumes>(*environment.volumes, *move_)) {
  // The start is one move: the volumes, from the drive list's first filling on, and each
  // folder it shows are read once.
  const MoveReadings::Remembering start(*move_);
  const design::WindowSpec& spec = MainWindowDesign();
  Build(spec, std::string(spec.caption), nullptr, volumes_.get());
  TakeControls();
  WireBrowser();
  SetKeyPreview(hwnd(), [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

frmQuandorMain::~frmQuandorMain() = default;

void frmQuandorMain::TakeControls() {
  Drive1 = &Get<DriveList>("Drive1");
  Dir1 = &Get<FolderList>("Dir1");
  File1 = &Get<FileList>("File1");
  txtFileName = &Get<TextBox>("txtFileName");
  lstFileList = &Get<ChosenList>("lstFileList");
  cmdAllAdd = &Get<Button>("cmdAllAdd");
  cmdAdd = &Get<Button>("cmdAdd");
  cmdErase = &Get<Button>("cmdErase");
  cmdAllErase = &Get<Button>("cmdAllErase");
  cmdExec = &Get<Button>("cmdExec");
  cmdExit = &Get<Button>("cmdExit");
  const auto lists = MainWindowDateLists();
  for (std::size_t i = 0; i < dateBoxes.size() && i < lists.size(); ++i) {
    dateBoxes[i] = &Get<DropDown>(std::string(lists[i].box));
  }
  for (std::size_t i = 0; i < 12; ++i) {
    lblMidasi[i] = &Get<Label>(design::MemberName("lblMidasi", static_cast<int>(i)));
    lblFunction[i] = &Get<Label>(design::MemberName("lblFunction", static_cast<int>(i)));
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
                                            *messages_, *move_);
  commands_ = std::make_unique<MainWindowCommands>(*browser_);
  // The lists open on the process's current folder with "*.*", before any handler is wired.
  browser::ShowStartFolder(*browser_, env_.currentDir, env_.programDir);
  Drive1->onChange = [this] { Drive1_Change(); };
  Dir1->onChange = [this] { Dir1_Change(); };
  Dir1->onOpenFailed = [this](const ListError& error) {
    browser::Dir1_OpenFailed(*browser_, error);
  };
  txtFileName->onKeyDown = [this](int& keyCode, int shift) { txtFileName_KeyDown(keyCode, shift); };
  txtFileName->onKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
  File1->onDblClick = [this] { File1_DblClick(); };
  lstFileList->onDblClick = [this] { lstFileList_DblClick(); };
  lstFileList->onFilesDropped = [this](const std::vector<std::string>& files) {
    lstFileList_OLEDragDrop(files);
  };
}

void frmQuandorMain::Form_Load() {
  // 1. The keyboard kind: a keyboard with ten function keys drops F11 and F12.
  state_.KeyboardKind = 0;
  if (KeyboardKindFromCode(env_.keyboardTypeCode) == 1) {
    ShowTenKeyPanel(lblMidasi, lblFunction);
    state_.KeyboardKind = 1;
  }
  // 2-3. The settings: read the file, or write a fresh one at a first start.
  state_.IniDir = env_.settingsDir;
  BrowserSettingsWindow settings = SettingsView(*this, env_.programDir);
  LoadSettings(state_, settings, *messages_);

  // 4. One reading of the present moment serves all six boxes.
  const StampDate now = env_.clock ? env_.clock() : StampDate{};

  // 5-6. The etched rule under the menu bar (in the system colours its design names) spans
  // the whole window, border included.
  RECT frame{};
  GetWindowRect(hwnd(), &frame);
  for (DrawnLine& line : Lines()) line.ends.x2 = PxToTwips(frame.right - frame.left, Dpi());
  InvalidateRect(hwnd(), nullptr, TRUE);

  // 7-8.
  FillDateBoxes(now);
}

void frmQuandorMain::FillDateBoxes(const StampDate& now) {
  const auto lists = MainWindowDateLists();
  for (std::size_t i = 0; i < lists.size(); ++i) {
    for (const std::string& choice : design::DateChoices(lists[i])) dateBoxes[i]->AddChoice(choice);
  }
  for (std::size_t i = 0; i < lists.size(); ++i) {
    dateBoxes[i]->StartOn(design::DateText(lists[i].form, now.*(lists[i].field)));
  }
}

void frmQuandorMain::ShowCentred() {
  CentreOver(nullptr);
  ShowWindow(hwnd(), SW_SHOW);
  SetForegroundWindow(hwnd());
  Drive1->Focus();
}

void frmQuandorMain::Form_QueryUnload(int& Cancel) {
  const int answer = messages_->Show(kCloseQuestion, mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2,
                                     kMessageTitle);
  if (answer != mb::kAnswerYes) {
    Cancel = 1;
    return;
  }
  PutIniFile();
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

void frmQuandorMain::cmdExec_Click() {
  commands_->cmdExec_Click({[this] {
                              const auto& b = dateBoxes;
                              return DateBoxTexts{b[0]->Text(), b[1]->Text(), b[2]->Text(),
                                                  b[3]->Text(), b[4]->Text(), b[5]->Text()};
                            },
                            [this] { dateBoxes[0]->Focus(); },
                            [this] { cmdAllErase_Click(); }},
                           *messages_);
}

void frmQuandorMain::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  commands_->Form_KeyDown(KeyCode, state_, *messages_);
}

void frmQuandorMain::Drive1_Change() { commands_->Drive1_Change(); }
void frmQuandorMain::Dir1_Change() { commands_->Dir1_Change(); }
void frmQuandorMain::txtFileName_KeyDown(int& KeyCode, int Shift) {
  commands_->txtFileName_KeyDown(KeyCode, Shift);
}
void frmQuandorMain::txtFileName_KeyPress(int& KeyAscii) {
  commands_->txtFileName_KeyPress(KeyAscii);
}
void frmQuandorMain::cmdAdd_Click() { commands_->cmdAdd_Click(); }
void frmQuandorMain::cmdAllAdd_Click() { commands_->cmdAllAdd_Click(); }
void frmQuandorMain::cmdErase_Click() { commands_->cmdErase_Click(); }
void frmQuandorMain::cmdAllErase_Click() { commands_->cmdAllErase_Click(); }
void frmQuandorMain::File1_DblClick() { commands_->File1_DblClick(); }
void frmQuandorMain::lstFileList_DblClick() { commands_->lstFileList_DblClick(); }
void frmQuandorMain::lstFileList_OLEDragDrop(const std::vector<std::string>& files) {
  commands_->lstFileList_OLEDragDrop(files);
}

bool frmQuandorMain::GetIniFile() {
  BrowserSettingsWindow settings = SettingsView(*this, env_.programDir);
  return quandor::GetIniFile(state_, settings);
}

void frmQuandorMain::PutIniFile() {
  const BrowserSettingsWindow settings = SettingsView(*this, env_.programDir);
  quandor::PutIniFile(state_, settings, *messages_);
}

void frmQuandorMain::cmdExit_Click() { RequestClose(); }
void frmQuandorMain::mnu1_Click(int /*Index*/) { RequestClose(); }

void frmQuandorMain::mnu2_Click(int Index) {
  if (Index == 2) mnu2_2_Checked = !mnu2_2_Checked;
}

void frmQuandorMain::mnu2_0_Click(int Index) {
  if (commands_->Moving()) return;
  state_.AssignKind = Index;
  state_.AssignData = AssignDataFor(Index, browser_->Folder(), txtFileName->Text());
  frmKeyAsign dialog(state_, *env_.messageBox,
                     [this](int index, const std::string& caption) {
                       lblFunction[static_cast<std::size_t>(index)]->SetText(caption);
                     },
                     hwnd());
  dialog.ShowModal();
}

void frmQuandorMain::mnu3_Click(int /*Index*/) {
  if (commands_->Moving()) return;
  frmAbout about(state_, *messages_, *env_.launcher, appTitle_, hwnd());
  about.ShowModal();
}

}  // namespace quandor::winui
