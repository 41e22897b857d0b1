#include "about/frmAbout.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "toolkit/AppIcon.h"
#include "toolkit/LineShape.h"
#include "toolkit/ReadableText.h"
#include "toolkit/Twips.h"

namespace quandor {
namespace {

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, QRect place) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // text from the top left, as designed
  return label;
}

}  // namespace

frmAbout::frmAbout(const SharedState& state, MessageBoxService& messageBox, Launcher& launcher,
                   QWidget* centreOver, SysInfoSystem* system)
    : QDialog(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint),
      state_(state),
      messageBox_(messageBox),
      launcher_(launcher),
      centreOver_(centreOver),
      ownSystem_(system ? nullptr : std::make_unique<PlatformSysInfoSystem>()),
      system_(system ? system : ownSystem_.get()) {
  setObjectName(QStringLiteral("frmAbout"));
  setModal(true);
  setFixedSize(Px(5730), Px(2880));
  setWindowIcon(AppIcon());

  picIcon = MakeLabel(this, "picIcon", QString(), TwipsRect(315, 495, 480, 480));
  picIcon->setPixmap(AppIconPixmap());
  picIcon->resize(picIcon->pixmap().size());  // sized to its picture
  lblDescription =
      MakeLabel(this, "lblDescription", QStringLiteral("ファイルノルバスユーティリティ"),
                TwipsRect(1230, 435, 3885, 285));
  KeepBlackTextReadable(lblDescription);
  lblTitle = MakeLabel(this, "lblTitle", QStringLiteral("Quandor.Exe  Ver1.00"),
                       TwipsRect(1905, 690, 2250, 210));
  KeepBlackTextReadable(lblTitle);
  Label3 =
      MakeLabel(this, "Label3", QStringLiteral("ｷｰﾎﾞｰﾄﾞ区分："), TwipsRect(1290, 1290, 1170, 195));
  lblKeyboardType = MakeLabel(this, "lblKeyboardType", QString(), TwipsRect(2475, 1290, 2610, 270));
  // The grey line and, just below it, the white one of width 2 draw an etched rule.
  Line1[1] = new LineShape(this);
  Line1[1]->setObjectName(QStringLiteral("Line1(1)"));
  Line1[1]->SetColor(QColor(128, 128, 128));
  Line1[1]->SetEnds(QPoint(Px(90), Px(1740)), QPoint(Px(5654), Px(1740)));
  Line1[0] = new LineShape(this);
  Line1[0]->setObjectName(QStringLiteral("Line1(0)"));
  Line1[0]->SetColor(QColor(255, 255, 255));
  Line1[0]->SetPenWidth(2);
  Line1[0]->SetEnds(QPoint(Px(105), Px(1755)), QPoint(Px(5654), Px(1755)));
  Label1 = MakeLabel(this, "Label1", QStringLiteral("Copyright (C) 2026 Quandor"),
                     TwipsRect(150, 2100, 3885, 210));

  cmdOK = new QPushButton(QStringLiteral("OK"), this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  cmdOK->setGeometry(TwipsRect(4260, 1920, 1310, 345));
  // Default button for Enter; Esc closes a dialog the same way.
  cmdOK->setDefault(true);
  connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);

  Label2 = MakeLabel(this, "Label2", QStringLiteral("ファイルの日時を変更します"),
                     TwipsRect(1215, 2325, 2685, 210));

  cmdSysInfo = new QPushButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), this);
  cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
  cmdSysInfo->setGeometry(TwipsRect(4260, 2370, 1310, 345));
  connect(cmdSysInfo, &QPushButton::clicked, this, &frmAbout::cmdSysInfo_Click);

  cmdOK->setFocus();
}

frmAbout::~frmAbout() = default;

void frmAbout::Form_Load() {
  switch (state_.KeyboardKind) {
    case 0:
      lblKeyboardType->setText(QStringLiteral("AT互換機 キーボード"));
      break;
    case 1:
      lblKeyboardType->setText(QStringLiteral("PC-9800シリーズ キーボード"));
      break;
    default:
      lblKeyboardType->clear();
      break;
  }
  setWindowTitle(QApplication::applicationName() + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
}

void frmAbout::showEvent(QShowEvent* event) {
  if (!event->spontaneous()) {
    Form_Load();
    KeepWithOwnerWindow();
    CentreOverOwnerWindow();
  }
  QDialog::showEvent(event);
}

// No parent widget, but transient for the main window: the window manager (X11) and Windows
// then keep the About window out of the task bar and above the main window.
void frmAbout::KeepWithOwnerWindow() {
  if (!centreOver_) return;
  QWindow* owner = centreOver_->window()->windowHandle();
  if (owner && windowHandle()) windowHandle()->setTransientParent(owner);
}

void frmAbout::CentreOverOwnerWindow() {
  QRect over;
  if (centreOver_) {
    over = centreOver_->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    over = screen->availableGeometry();
  } else {
    return;
  }
  QRect place(QPoint(0, 0), frameGeometry().size());
  place.moveCenter(over.center());
  move(place.topLeft());
}

void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() {
  quandor::StartSysInfo(*system_, launcher_, messageBox_,
                        QApplication::applicationName().toStdString());
}

}  // namespace quandor
