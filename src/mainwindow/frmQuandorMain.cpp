#include "mainwindow/frmQuandorMain.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <cstdio>

#include "about/frmAbout.h"
#include "common/CountingMessageBox.h"
#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "functionkeys/FunctionKeyJump.h"
#include "functionkeys/KeyAssignment.h"
#include "functionkeys/frmKeyAsign.h"
#include "mainwindow/BrowserHandlers.h"
#include "mainwindow/WindowViews.h"
#include "settings/IniFile.h"
#include "stamping/ApplyCommand.h"
#include "toolkit/AppIcon.h"
#include "toolkit/BrowserWidgets.h"
#include "toolkit/KeyPanel.h"
#include "toolkit/KeyPreview.h"
#include "toolkit/LineShape.h"
#include "toolkit/PatternBox.h"
#include "toolkit/Twips.h"

namespace quandor {
namespace {

constexpr int kClientWidthTwips = 10740;
constexpr int kClientHeightTwips = 7725;

// The settings' view of this window.
BrowserSettingsWindow SettingsView(frmQuandorMain& w, const std::string& programDir) {
  return BrowserSettingsWindow(
      w.Browser(), programDir,
      {[&w](int index, const std::string& caption) {
         w.lblFunction[index]->setText(QString::fromStdString(caption));
       },
       [&w] { return w.mnu2[2]->isChecked(); }, [&w](bool on) { w.mnu2[2]->setChecked(on); }});
}

QString Padded(int value, const char* format) {
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return QString::fromLatin1(text);
}

}  // namespace

frmQuandorMain::frmQuandorMain(WindowEnvironment& environment, SharedState& state, QWidget* parent)
    : QMainWindow(parent),
      env_(environment),
      state_(state),
      messages_(std::make_unique<CountingMessageBox>(*environment.messageBox)) {
  setObjectName("frmQuandorMain");
  setWindowTitle(QStringLiteral("ファイルノルバスユーティリティ Ver1.0"));
  setWindowIcon(AppIcon());
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto* client = new QWidget(this);
  client->setObjectName("client");
  client->setFixedSize(Px(kClientWidthTwips), Px(kClientHeightTwips));
  setCentralWidget(client);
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
  auto label = [client](const char* name, const QString& text, QRect r) {
    auto* l = new QLabel(text, client);
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
  };
  auto button = [client](const char* name, const QString& text, const QString& tip, QRect r) {
    auto* b = new QPushButton(text, client);
    b->setObjectName(name);
    b->setGeometry(r);
    // Never the default button, but Enter presses it while it has the focus, as on Windows.
    b->setAutoDefault(true);
    b->setDefault(false);
    if (!tip.isEmpty()) b->setToolTip(tip);
    return b;
  };
  auto dateBox = [client](const char* name, QRect r) {
    auto* c = new QComboBox(client);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);  // the lists never change after the load
    c->setCompleter(nullptr);
    // A narrow arrow leaves the small boxes room for their four or two digits.
    c->setStyleSheet(
        QStringLiteral("QComboBox { padding-left: 2px; padding-right: 0px; }"
                       "QComboBox::drop-down { width: 14px; }"));
    c->setGeometry(r);
    return c;
  };

  Label1[2] = label("Label1(2)", QStringLiteral("ファイル名"), TwipsRect(135, 210, 2040, 195));
  txtFileName = new PatternBox(QStringLiteral("*.*"), client);
  txtFileName->setObjectName("txtFileName");
  txtFileName->setGeometry(TwipsRect(120, 450, 2460, 315));
  File1 = new FileList(client);
  File1->setObjectName("File1");
  File1->setGeometry(TwipsRect(90, 840, 2490, 3330));
  Label1[1] = label("Label1(1)", QStringLiteral("フォルダ"), TwipsRect(2700, 210, 2040, 195));
  Dir1 = new FolderList(*env_.volumes, client);
  Dir1->setObjectName("Dir1");
  Dir1->setGeometry(TwipsRect(2670, 450, 2490, 3030));
  Label1[0] = label("Label1(0)", QStringLiteral("ドライブ"), TwipsRect(2700, 3615, 2490, 195));
  Drive1 = new DriveList(*env_.volumes, client);
  Drive1->setObjectName("Drive1");
  Drive1->setGeometry(TwipsRect(2670, 3885, 2490, 300));

  cmdAllAdd = button("cmdAllAdd", QStringLiteral("全て一覧に追加 >>"),
                     QStringLiteral("表示されているファイルを全て一覧に追加します"),
                     TwipsRect(5265, 1440, 1860, 390));
  cmdAdd = button("cmdAdd", QStringLiteral("一覧に追加  >"),
                  QStringLiteral("選択されたファイルを一覧に追加します"),
                  TwipsRect(5250, 2100, 1860, 390));
  cmdErase = button("cmdErase", QStringLiteral("<  一覧から削除"),
                    QStringLiteral("選択されたファイルを一覧から削除します"),
                    TwipsRect(5250, 2775, 1860, 390));
  cmdAllErase =
      button("cmdAllErase", QStringLiteral("<< 一覧から全て削除"),
             QStringLiteral("選択ファイル一覧を全て削除します"), TwipsRect(5265, 3450, 1860, 390));

  Label1[3] =
      label("Label1(3)", QStringLiteral("選択ファイル一覧"), TwipsRect(120, 4515, 2040, 195));
  lstFileList = new ChosenList(client);
  lstFileList->setObjectName("lstFileList");
  lstFileList->setGeometry(TwipsRect(90, 4740, 7005, 2760));

  Label1[11] = label("Label1(11)", QStringLiteral("ファンクションキーの割付"),
                     TwipsRect(7245, 210, 2040, 195));
  BuildKeyPanel(client, TwipsRect(7215, 435, 450, 270), TwipsRect(7665, 435, 2970, 270), Px(270),
                lblMidasi, lblFunction);

  Label1[4] = label("Label1(4)", QStringLiteral("設定日時"), TwipsRect(7440, 5475, 810, 195));
  cmbYear = dateBox("cmbYear", TwipsRect(7305, 5685, 795, 300));
  Label1[5] = label("Label1(5)", QStringLiteral("年"), TwipsRect(8100, 5745, 180, 195));
  cmbMonth = dateBox("cmbMonth", TwipsRect(8310, 5685, 600, 300));
  Label1[6] = label("Label1(6)", QStringLiteral("月"), TwipsRect(8895, 5745, 180, 195));
  cmbDay = dateBox("cmbDay", TwipsRect(9135, 5685, 600, 300));
  Label1[7] = label("Label1(7)", QStringLiteral("日"), TwipsRect(9735, 5745, 180, 195));
  cmbHour = dateBox("cmbHour", TwipsRect(7305, 6015, 600, 300));
  Label1[8] = label("Label1(8)", QStringLiteral("時"), TwipsRect(7935, 6075, 180, 195));
  cmbMinute = dateBox("cmbMinute", TwipsRect(8145, 6015, 600, 300));
  Label1[9] = label("Label1(9)", QStringLiteral("分"), TwipsRect(8760, 6075, 180, 195));
  cmbSecond = dateBox("cmbSecond", TwipsRect(9000, 6015, 600, 300));
  Label1[10] = label("Label1(10)", QStringLiteral("秒"), TwipsRect(9630, 6075, 180, 195));

  cmdExec =
      button("cmdExec", QStringLiteral("設定開始"), QString(), TwipsRect(8760, 6585, 1740, 390));
  cmdExit = button("cmdExit", QStringLiteral("終了"), QString(), TwipsRect(8760, 7110, 1740, 390));

  for (int i = 0; i < 2; ++i) {
    Line1[i] = new LineShape(client);
    Line1[i]->setObjectName(QStringLiteral("Line1(%1)").arg(i));
    Line1[i]->SetEnds(QPoint(Px(-15), Px(15 * i)), QPoint(Px(9300), Px(15 * i)));
  }

  // The tab order of the design; labels never take the focus.
  QWidget* order[] = {Drive1,      Dir1,    File1,    txtFileName, cmdAdd,     cmdErase,
                      lstFileList, cmbYear, cmbMonth, cmbDay,      cmbHour,    cmbMinute,
                      cmbSecond,   cmdExec, cmdExit,  cmdAllAdd,   cmdAllErase};
  for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);

  connect(cmdAllAdd, &QPushButton::clicked, this, [this] { cmdAllAdd_Click(); });
  connect(cmdAdd, &QPushButton::clicked, this, [this] { cmdAdd_Click(); });
  connect(cmdErase, &QPushButton::clicked, this, [this] { cmdErase_Click(); });
  connect(cmdAllErase, &QPushButton::clicked, this, [this] { cmdAllErase_Click(); });
  connect(cmdExec, &QPushButton::clicked, this, [this] { cmdExec_Click(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Click(); });
}

void frmQuandorMain::CreateBrowser() {
  browser_ = std::make_unique<BrowserWidgets>(*Drive1, *Dir1, *txtFileName, *File1, *lstFileList,
                                              *messages_);
  // The lists open on the process's current folder with "*.*", before any handler is wired.
  browser::ShowStartFolder(*browser_, env_.currentDir);
  Drive1->onChange = [this] { Drive1_Change(); };
  Dir1->onChange = [this] { Dir1_Change(); };
  Dir1->onOpenFailed = [this](const ListError& error) {
    messages_->Show(error.text, mb::kIconError, kMessageTitle);
  };
  txtFileName->onKeyDown = [this](int& keyCode, int shift) { txtFileName_KeyDown(keyCode, shift); };
  txtFileName->onKeyPress = [this](int& keyAscii) { txtFileName_KeyPress(keyAscii); };
  File1->onDblClick = [this] { File1_DblClick(); };
  lstFileList->onDblClick = [this] { lstFileList_DblClick(); };
}

void frmQuandorMain::CreateMenus() {
  mnu0[0] = menuBar()->addMenu(QStringLiteral("ﾌｧｲﾙ(&F)"));
  mnu0[1] = menuBar()->addMenu(QStringLiteral("設定(&S)"));
  mnu0[2] = menuBar()->addMenu(QStringLiteral("ﾍﾙﾌﾟ(&H)"));
  for (int i = 0; i < 3; ++i) mnu0[i]->setObjectName(QStringLiteral("mnu0(%1)").arg(i));

  auto item = [this](QMenu* menu, const QString& name, const QString& text,
                     const QKeySequence& shortcut, bool visible) {
    QAction* action = text.isEmpty() ? menu->addSeparator() : menu->addAction(text);
    action->setObjectName(name);
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    // A hidden entry is never shown and its shortcut does nothing.
    action->setVisible(visible);
    return action;
  };
  const struct {
    const char* text;
    QKeySequence shortcut;
  } file[] = {{"新規作成(&N)", QKeySequence(Qt::CTRL | Qt::Key_N)},
              {"ﾌｧｲﾙを開く(&O)", QKeySequence(Qt::CTRL | Qt::Key_O)},
              {"", {}},
              {"上書き保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)},
              {"名前を付けてﾌｧｲﾙの保存", {}},
              {"", {}},
              {"ﾉﾙﾊﾞｽの終了(&Q)", QKeySequence(Qt::CTRL | Qt::Key_Q)}};
  for (int i = 0; i < 7; ++i) {
    mnu1[i] = item(mnu0[0], QStringLiteral("mnu1(%1)").arg(i), QString::fromUtf8(file[i].text),
                   file[i].shortcut, i == 6);
    connect(mnu1[i], &QAction::triggered, this, [this, i] { mnu1_Click(i); });
  }

  QMenu* assign = mnu0[1]->addMenu(QStringLiteral("ﾌｧﾝｸｼｮﾝｷｰ割付"));
  mnu2[0] = assign->menuAction();
  mnu2[0]->setObjectName("mnu2(0)");
  mnu2[1] = item(mnu0[1], "mnu2(1)", QString(), {}, false);
  mnu2[2] = item(mnu0[1], "mnu2(2)", QStringLiteral("ﾛｸﾞﾌｧｲﾙの作成"), {}, false);
  // The check mark is turned over by mnu2_Click alone; the entry is hidden, so no menu
  // trigger (which would turn it over a second time) can reach it.
  mnu2[2]->setCheckable(true);
  mnu2_0[0] = item(assign, "mnu2_0(0)", QStringLiteral("現在のﾌﾙﾊﾟｽを割り付ける"), {}, true);
  mnu2_0[1] = item(assign, "mnu2_0(1)", QStringLiteral("現在のﾌｧｲﾙ名を割り付ける"), {}, true);
  for (int i = 0; i < 2; ++i) {
    connect(mnu2_0[i], &QAction::triggered, this, [this, i] { mnu2_0_Click(i); });
  }

  mnu3[0] = item(mnu0[2], "mnu3(0)", QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), {}, true);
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
  if (SettingsFileExists(state_.IniDir)) {
    GetIniFile();
  } else {
    PutIniFile();
  }

  // 4. One reading of the present moment serves all six boxes.
  const StampDate now = env_.clock ? env_.clock() : StampDate{};

  // 5-6. The etched rule under the menu bar spans the whole window.
  Line1[0]->SetColor(palette().color(QPalette::Dark));
  Line1[1]->SetColor(palette().color(QPalette::Light));
  for (int i = 0; i < 2; ++i) {
    Line1[i]->SetEnds(Line1[i]->From(), QPoint(frameGeometry().width(), Line1[i]->To().y()));
  }

  // 7-8.
  FillDateBoxes(now);
}

void frmQuandorMain::FillDateBoxes(const StampDate& now) {
  for (int y = 1990; y <= 2099; ++y) cmbYear->addItem(Padded(y, "%4d"));
  for (int m = 1; m <= 12; ++m) cmbMonth->addItem(Padded(m, "%2d"));
  for (int d = 1; d <= 31; ++d) cmbDay->addItem(Padded(d, "%2d"));
  for (int h = 0; h <= 23; ++h) cmbHour->addItem(Padded(h, "%2d"));
  for (int n = 0; n <= 59; ++n) {
    cmbMinute->addItem(Padded(n, "%02d"));
    cmbSecond->addItem(Padded(n, "%02d"));
  }
  // A box starts on its own list entry where it has one, so the arrow keys and the list
  // move on from the shown value; a year outside the list is shown as text alone.
  auto start = [](QComboBox* box, const QString& text) {
    const int index = box->findText(text);
    if (index >= 0) box->setCurrentIndex(index);
    box->setEditText(text);
  };
  start(cmbYear, Padded(now.year, "%4d"));
  start(cmbMonth, Padded(now.month, "%2d"));
  start(cmbDay, Padded(now.day, "%2d"));
  start(cmbHour, Padded(now.hour, "%2d"));
  start(cmbMinute, Padded(now.minute, "%02d"));
  start(cmbSecond, Padded(now.second, "%02d"));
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
  const int answer =
      messages_->Show("プログラムを終了します\rよろしいですか？",
                      mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2, kMessageTitle);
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
  if (moving_ > 0) return;
  auto text = [](QComboBox* box) { return box->currentText().toStdString(); };
  BrowserApplyTarget target(
      *browser_, {[&] {
                    return DateBoxTexts{text(cmbYear), text(cmbMonth),  text(cmbDay),
                                        text(cmbHour), text(cmbMinute), text(cmbSecond)};
                  },
                  [this] { cmbYear->setFocus(Qt::OtherFocusReason); },
                  [this] { cmdAllErase_Click(); }});
  RunApplyCommand(target, *messages_);
}

void frmQuandorMain::Form_KeyDown(int& KeyCode, int /*Shift*/) {
  if (moving_ > 0) return;
  const MoveScope move(moving_);
  BrowserJumpTarget target(*browser_, *messages_);
  FunctionKeyJump(KeyCode, state_, target, *messages_);
}

void frmQuandorMain::Drive1_Change() {
  const MoveScope move(moving_);
  browser::Drive1_Change(*browser_);
}
void frmQuandorMain::Dir1_Change() { browser::Dir1_Change(*browser_); }
void frmQuandorMain::txtFileName_KeyDown(int& KeyCode, int Shift) {
  browser::txtFileName_KeyDown(*browser_, KeyCode, Shift);
}
void frmQuandorMain::txtFileName_KeyPress(int& KeyAscii) {
  browser::txtFileName_KeyPress(KeyAscii);
}
void frmQuandorMain::cmdAdd_Click() {
  if (moving_ == 0) browser::cmdAdd_Click(*browser_);
}
void frmQuandorMain::cmdAllAdd_Click() {
  if (moving_ == 0) browser::cmdAllAdd_Click(*browser_);
}
void frmQuandorMain::cmdErase_Click() {
  if (moving_ == 0) browser::cmdErase_Click(*browser_);
}
void frmQuandorMain::cmdAllErase_Click() {
  if (moving_ == 0) browser::cmdAllErase_Click(*browser_);
}
void frmQuandorMain::File1_DblClick() {
  if (moving_ == 0) browser::File1_DblClick(*browser_);
}
void frmQuandorMain::lstFileList_DblClick() {
  if (moving_ == 0) browser::lstFileList_DblClick(*browser_);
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
  if (moving_ > 0) return;
  state_.AssignKind = Index;
  state_.AssignData = AssignDataFor(Index, browser_->Folder(), txtFileName->text().toStdString());
  frmKeyAsign dialog(
      state_, *env_.messageBox,
      [this](int index, const std::string& caption) {
        lblFunction[index]->setText(QString::fromStdString(caption));
      },
      this);
  dialog.exec();
}

void frmQuandorMain::mnu3_Click(int /*Index*/) {
  if (moving_ > 0) return;
  frmAbout about(state_, *messages_, *env_.launcher, this);
  about.exec();
}

}  // namespace quandor
