// SPDX-License-Identifier: MIT
#include "qtui/frmQuandorMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "mainwindow/MainWindowDesign.h"
#include "browser/MoveReadings.h"
#include "browser/MoveVolumes.h"
#include "qtui/frmAbout.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/BrowserWidgets.h"
#include "qtui/toolkit/DesignedControls.h"
#include "qtui/toolkit/DesignedMenus.h"
#include "qtui/toolkit/DesignedWindow.h"
#include "qtui/toolkit/KeyPanelLabels.h"
#include "qtui/toolkit/KeyPreview.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/Twips.h"

namespace quandor::qtui {

frmQuandorMain::frmQuandorMain(WindowEnvironment& environment, SharedState& state, QWidget* parent)
    : QMainWindow(parent),
      MainWindow(environment, state, static_cast<MainWindowView&>(*this)),
      move_(std::make_unique<MoveReadings>()),
      volumes_(std::make_unique<MoveVolumes>(*environment.volumes, *move_)) {
  const design::WindowSpec& window = MainWindowDesign();
  FrameAsDesigned(*this, window);
  setWindowIcon(AppIcon());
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
  keyPreview_ = PreviewKeysAsDesigned(
      *this, window, [this](int& keyCode, int shift) { Form_KeyDown(keyCode, shift); });
  Form_Load();
}

// Defined here because the unique_ptr members point to classes the header only declares; deleting
// them needs the full types.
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
  // The browser keeps references to these controls, so CreateControls must have set the pointers
  // before they are dereferenced here.
  browser_ = std::make_unique<BrowserWidgets>(*Drive1, *Dir1, *txtFileName, *File1, *lstFileList,
                                              WindowBoxes(), *move_);
  // The start folder is shown before the callbacks are set, so changes it makes to the lists do
  // not come back through Drive1_Change or Dir1_Change by way of the widgets.
  ShowStartFolder();
  Drive1->onChange = [this] { Drive1_Change(); };
  Dir1->onChange = [this] { Dir1_Change(); };
  Dir1->onOpenFailed = [this](const ListError& error) { Dir1_OpenFailed(error); };
  // The key code and the character are passed by reference, so a handler's change to them is
  // visible to the pattern box.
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
    // `i` is captured by value; a reference would point to a loop variable that is gone when the
    // entry is triggered.
    connect(mnu1[i], &QAction::triggered, this, [this, i] { mnu1_Click(i); });
  }
  // The check mark of mnu2(2) is turned over by mnu2_Click alone; the entry is hidden, so no
  // menu trigger (which would turn it over a second time) can reach it.
  for (int i = 0; i < 2; ++i) {
    connect(mnu2_0[i], &QAction::triggered, this, [this, i] { mnu2_0_Click(i); });
  }
  connect(mnu3[0], &QAction::triggered, this, [this] { mnu3_Click(0); });
}

void frmQuandorMain::ShowCentred() {
  show();
  PlaceAsDesigned(*this, MainWindowDesign(), nullptr);
  Drive1->setFocus(Qt::OtherFocusReason);
}

void frmQuandorMain::closeEvent(QCloseEvent* event) {
  int cancel = 0;
  // RequestWindowClose arrives here too, through close(), so this one question covers both ways of
  // closing. Any value other than zero keeps the window open.
  Form_QueryUnload(cancel);
  if (cancel != 0) {
    event->ignore();
  } else {
    event->accept();
  }
}

// ---- MainWindowView ------------------------------------------------------------------------

BrowserControls& frmQuandorMain::MainBrowser() { return *browser_; }

void frmQuandorMain::ShowKeyRow(int index, const KeyPanelRow& row) {
  qtui::ShowKeyRow(*lblMidasi[index], *lblFunction[index], row);
}

void frmQuandorMain::SetFunctionLabel(int index, const std::string& caption) {
  SetValueCaption(*lblFunction[index], caption);
}

bool frmQuandorMain::LogFileChecked() const { return mnu2[2]->isChecked(); }
void frmQuandorMain::SetLogFileChecked(bool on) { mnu2[2]->setChecked(on); }

void frmQuandorMain::StretchMenuRule() {
  for (LineShape* line : Line1) {
    // Only the right end's x changes. With a frame 506 wide, a line from (0, 2) to (400, 2) then
    // ends at (506, 2).
    line->SetEnds(line->From(), QPoint(frameGeometry().width(), line->To().y()));
  }
}

QComboBox* frmQuandorMain::DateBox(std::size_t box) const {
  // The box is found by the name in the date list table, so `box` must be a valid index there and
  // the name must belong to a control: callers use the result without a null check.
  return findChild<QComboBox*>(DesignText(MainWindowDateLists()[box].box));
}

void frmQuandorMain::AddDateChoice(std::size_t box, const std::string& text) {
  DateBox(box)->addItem(QString::fromStdString(text));
}

// A box starts on its own list entry where it has one, so the arrow keys and the list move on
// from the shown value; a year outside the list is shown as text alone.
void frmQuandorMain::StartDateBox(std::size_t box, const std::string& text) {
  const QString shown = QString::fromStdString(text);
  const int index = DateBox(box)->findText(shown);
  // The index goes first because selecting an entry also rewrites the edit text. With entries 00,
  // 01 and 02, the text 02 selects index 2; the text 75 gives -1, so the index stays and only the
  // edit text changes.
  if (index >= 0) DateBox(box)->setCurrentIndex(index);
  DateBox(box)->setEditText(shown);
}

std::string frmQuandorMain::DateBoxText(std::size_t box) const {
  // This is the text as it stands in the box, typed text included, so it need not match a list
  // entry.
  return DateBox(box)->currentText().toStdString();
}

void frmQuandorMain::FocusDateBox(std::size_t box) { DateBox(box)->setFocus(Qt::OtherFocusReason); }

void frmQuandorMain::OpenKeyAsign() {
  // The dialog lives on the stack and exec() returns only once it is closed, so the captured
  // `this` stays valid. The callback lets an assignment change the label in this window while the
  // dialog is still open.
  frmKeyAsign dialog(
      state_, *env_.messageBox,
      [this](int index, const std::string& caption) { SetFunctionLabel(index, caption); }, this);
  dialog.exec();
}

void frmQuandorMain::OpenAbout() {
  // `this` is only the window to centre over, not a parent. No system is passed, so the real one
  // is used.
  frmAbout about(state_, WindowBoxes(), *env_.launcher, this);
  about.exec();
}

}  // namespace quandor::qtui
