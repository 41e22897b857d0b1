#include "qtui/frmQuandorMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <span>

#include "common/CountingMessageBox.h"
#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "functionkeys/FunctionKeyJump.h"
#include "functionkeys/KeyAssignment.h"
#include "mainwindow/BrowserHandlers.h"
#include "mainwindow/MainWindowCommands.h"
#include "mainwindow/MainWindowDesign.h"
#include "mainwindow/MoveReadings.h"
#include "mainwindow/MoveVolumes.h"
#include "mainwindow/WindowViews.h"
#include "qtui/frmAbout.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/BrowserWidgets.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/DesignedMenus.h"
#include "qtui/toolkit/KeyPanel.h"
#include "qtui/toolkit/KeyPreview.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/Twips.h"
#include "settings/IniFile.h"
#include "stamping/ApplyCommand.h"

namespace quandor {
namespace {

// The settings' view of this window.
BrowserSettingsWindow SettingsView(frmQuandorMain& w, const std::string& programDir) {
  return BrowserSettingsWindow(
      w.Browser(), programDir,
      {[&w](int index, const std::string& caption) {
         SetValueCaption(*w.lblFunction[index], caption);
       },
       [&w] { return w.mnu2[2]->isChecked(); }, [&w](bool on) { w.mnu2[2]->setChecked(on); }});
}

}  // namespace

frmQuandorMain::frmQuandorMain(WindowEnvironment& environment, SharedState& state, QWidget* parent)
    : QMainWindow(parent),
      env_(environment),
      state_(state),
      messages_(std::make_unique<CountingMessageBox>(*environment.messageBox)),
      move_(std::make_unique<MoveReadings>()),
      volumes_(std::make_unique<MoveVolumes>(*environment.volumes, *move_)) {
  const design::WindowSpec& window = MainWindowDesign();
  setObjectName(DesignText(window.name));
  setWindowTitle(DesignText(window.caption));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(Px(window.clientWidth), Px(window.clientHeight));
  setCentralWidget(client);
  // The start is one move: the volumes, from the drive list's first filling on, and each
  // folder it shows are read once.
  const MoveReadings::Remembering start(*move_);
  CreateControls(client);
  CreateMenus();
  CreateBrowser();
  setFixedSize(sizeHint());
  keyPreview_ =
      new KeyPreview(this, [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

frmQuandorMain::~frmQuandorMain() = default;

void frmQuandorMain::CreateControls(QWidget* client) {
  const DesignedControls controls(client, MainWindowDesign().controls, volumes_.get());
  Drive1 = controls.Get<DriveList>("Drive1");
  Dir1 = controls.Get<FolderList>("Dir1");
  File1 = controls.Get<FileList>("File1");
  txtFileName = controls.Get<PatternBox>("txtFileName");
  lstFileList = controls.Get<ChosenList>("lstFileList");
  cmdAllAdd = controls.Get<QPushButton>("cmdAllAdd");
  cmdAdd = controls.Get<QPushButton>("cmdAdd");
  cmdErase = controls.Get<QPushButton>("cmdErase");
  cmdAllErase = controls.Get<QPushButton>("cmdAllErase");
  cmdExec = controls.Get<QPushButton>("cmdExec");
  cmdExit = controls.Get<QPushButton>("cmdExit");
  cmbYear = controls.Get<QComboBox>("cmbYear");
  cmbMonth = controls.Get<QComboBox>("cmbMonth");
  cmbDay = controls.Get<QComboBox>("cmbDay");
  cmbHour = controls.Get<QComboBox>("cmbHour");
  cmbMinute = controls.Get<QComboBox>("cmbMinute");
  cmbSecond = controls.Get<QComboBox>("cmbSecond");
  controls.GetArray("Label1", Label1);
  controls.GetArray("lblMidasi", lblMidasi);
  controls.GetArray("lblFunction", lblFunction);
  controls.GetArray("Line1", Line1);

  connect(cmdAllAdd, &QPushButton::clicked, this, [this] { cmdAllAdd_Click(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdErase, &QPushButton::clicked, this, [this] { cmdErase_Click(); });
  connect(cmdAllErase, &QPushButton::clicked, this, [this] { cmdAllErase_Click(); });
  connect(cmdExec, &QPushButton::clicked, this, [this] { cmdExec_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmQuandorMain::CreateBrowser() {
  browser_ = std::make_unique<BrowserWidgets>(*Drive1, *Dir1, *txtFileName, *File1, *lstFileList,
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

void frmQuandorMain::CreateMenus() {
  const DesignedMenus menus(menuBar(), MainWindowDesign().menus);
  menus.GetArray("mnu0", mnu0);
  menus.GetArray("mnu1", mnu1);
  menus.GetArray("mnu2", mnu2);
  menus.GetArray("mnu2_0", mnu2_0);
  menus.GetArray("mnu3", mnu3);
  for (int i = 0; i < 7; ++i) {
    connect(mnu1[i], &QAction::triggered, this, [this, i] { mnu1_Click(i); });
  }
  // The check mark of mnu2(2) is turned over by mnu2_Click alone; the entry is hidden, so no
  // menu trigger (which would turn it over a second time) can reach it.
  for (int i = 0; i < 2; ++i) {
    connect(mnu2_0[i], &QAction::triggered, this, [this, i] { mnu2_0_Click(i); });
  }
  connect(mnu3[0], &QAction::triggered, this, [this] { mnu3_Click(0); });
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

  // 5-6. The etched rule under the menu bar (coloured as designed when it was made) spans
  // the whole window.
  for (int i = 0; i < 2; ++i) {
    Line1[i]->SetEnds(Line1[i]->From(), QPoint(frameGeometry().width(), Line1[i]->To().y()));
  }

  // 7-8.
  FillDateBoxes(now);
}

void frmQuandorMain::FillDateBoxes(const StampDate& now) {
  const std::span<const design::DateListSpec> lists = MainWindowDateLists();
  auto box = [this](const design::DateListSpec& list) {
    return findChild<QComboBox*>(DesignText(list.box));
  };
  for (const design::DateListSpec& list : lists) {
    for (const std::string& choice : design::DateChoices(list)) {
      box(list)->addItem(QString::fromStdString(choice));
    }
  }
  // A box starts on its own list entry where it has one, so the arrow keys and the list
  // move on from the shown value; a year outside the list is shown as text alone.
  for (const design::DateListSpec& list : lists) {
    const QString text = QString::fromStdString(design::DateText(list.form, now.*list.field));
    const int index = box(list)->findText(text);
    if (index >= 0) box(list)->setCurrentIndex(index);
    box(list)->setEditText(text);
  }
}

void frmQuandorMain::ShowCentred() {
  show();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    const QRect frame = frameGeometry();
    move(area.center() - QPoint(frame.width() / 2, frame.height() / 2));
  }
  Drive1->setFocus(Qt::OtherFocusReason);
}

void frmQuandorMain::Form_QueryUnload(int& Cancel) {
  const int answer = messages_->Show(
      kCloseQuestion, mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2, kMessageTitle);
  if (answer != mb::kAnswerYes) {
    Cancel = 1;
    return;
  }
  PutIniFile();
}

void frmQuandorMain::closeEvent(QCloseEvent* event) {
  int cancel = 0;
  Form_QueryUnload(cancel);
  if (cancel != 0) {
    event->ignore();
  } else {
    event->accept();
  }
}

void frmQuandorMain::cmdExec_Click() {
  auto text = [](QComboBox* box) { return box->currentText().toStdString(); };
  commands_->cmdExec_Click(
      {[&] {
         return DateBoxTexts{text(cmbYear), text(cmbMonth),  text(cmbDay),
                             text(cmbHour), text(cmbMinute), text(cmbSecond)};
       },
       [this] { cmbYear->setFocus(Qt::OtherFocusReason); }, [this] { cmdAllErase_Click(); }},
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

void frmQuandorMain::cmdExit_Click() { close(); }

void frmQuandorMain::mnu1_Click(int /*Index*/) { close(); }

void frmQuandorMain::mnu2_Click(int Index) {
  if (Index == 2) mnu2[2]->setChecked(!mnu2[2]->isChecked());
}

void frmQuandorMain::mnu2_0_Click(int Index) {
  if (commands_->Moving()) return;
  state_.AssignKind = Index;
  state_.AssignData = AssignDataFor(Index, browser_->Folder(), txtFileName->text().toStdString());
  frmKeyAsign dialog(
      state_, *env_.messageBox,
      [this](int index, const std::string& caption) {
        SetValueCaption(*lblFunction[index], caption);
      },
      this);
  dialog.exec();
}

void frmQuandorMain::mnu3_Click(int /*Index*/) {
  if (commands_->Moving()) return;
  frmAbout about(state_, *messages_, *env_.launcher, this);
  about.exec();
}

}  // namespace quandor
