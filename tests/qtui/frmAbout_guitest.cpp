// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "about/AboutDesign.h"
#include "common/DesignTable.h"
#include "qtui/frmAbout.h"
#include "qtui/support/GuiAccessibleNames.h"
#include "qtui/toolkit/AppIcon.h"
#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedSysInfoSystem.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include "support/SearchPathGuard.h"
#endif

namespace quandor::qtui {
namespace {

using test::ScriptedLauncher;
using test::ScriptedMessageBox;
using test::ScriptedSysInfoSystem;
using test::ShownBox;

QRect Twips(int left, int top, int width, int height) {
  return QRect(qRound(left / 15.0), qRound(top / 15.0), qRound(width / 15.0),
               qRound(height / 15.0));
}

struct AboutWindow : testing::Test {
  SharedState state;
  ScriptedMessageBox boxes;
  ScriptedLauncher launcher;
  ScriptedSysInfoSystem system;
  QWidget main;

  AboutWindow() { main.setGeometry(200, 150, 716, 515); }
};

TEST_F(AboutWindow, EveryControlSitsAtItsPlace) {
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  for (const design::ControlSpec& spec : design::Expand(AboutDesign().controls)) {
    if (spec.kind == design::Kind::Line) continue;
    const std::string name = design::ControlName(spec);
    SCOPED_TRACE(name);
    auto* widget = about.findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(),
              Twips(spec.place.left, spec.place.top, spec.place.width, spec.place.height));
    EXPECT_TRUE(widget->isVisible());
    QString text;
    if (auto* label = qobject_cast<QLabel*>(widget)) text = label->text();
    if (auto* button = qobject_cast<QPushButton*>(widget)) text = button->text();
    if (name == "lblKeyboardType") continue;  // set at load, below
    EXPECT_EQ(text.toStdString(), design::Caption(spec));
    if (name == "Label1" || name == "Label2") {
      // The two further lines are ours to word; each must fit its box.
      EXPECT_FALSE(text.isEmpty());
      EXPECT_LE(widget->fontMetrics().horizontalAdvance(text), widget->width());
    }
  }
  // A few places and texts read off the design, so a wrong table cannot pass by itself.
  EXPECT_EQ(about.cmdOK->geometry(), Twips(4260, 1920, 1310, 345));
  EXPECT_EQ(about.lblTitle->text().toStdString(), "Quandor.Exe  Ver1.00");
  EXPECT_EQ(about.cmdSysInfo->text().toStdString(), "ｼｽﾃﾑ情報(&S)...");
  EXPECT_EQ(about.lblKeyboardType->text().toStdString(), "AT互換機 キーボード");
  EXPECT_EQ(about.picIcon->pixmap().toImage(), AppIconPixmap().toImage());
  for (QLabel* label : {about.lblDescription, about.lblTitle}) {
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::black));
  }
}

TEST_F(AboutWindow, TheRuleIsGreyAboveWhite) {
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  const QImage image = about.grab().toImage();
  const QColor grey(128, 128, 128);
  const QColor white(255, 255, 255);
  // Line1(1) from (90, 1740) to (5654, 1740); Line1(0) from (105, 1755), two pixels wide.
  for (int x : {7, 100, 377}) {
    SCOPED_TRACE(x);
    EXPECT_EQ(image.pixelColor(x, 116), grey);
    EXPECT_EQ(image.pixelColor(x, 117), white);
    EXPECT_EQ(image.pixelColor(x, 118), white);
    EXPECT_NE(image.pixelColor(x, 115), grey);
    EXPECT_NE(image.pixelColor(x, 119), white);
  }
  EXPECT_EQ(image.pixelColor(6, 116), grey);
  EXPECT_NE(image.pixelColor(5, 116), grey);
  EXPECT_NE(image.pixelColor(6, 117), white);
  EXPECT_NE(image.pixelColor(378, 116), grey);
  // The pen of width 2 reaches one pixel past the white line's end point.
  EXPECT_EQ(image.pixelColor(378, 117), white);
  EXPECT_NE(image.pixelColor(379, 117), white);
}

TEST_F(AboutWindow, FrameIsAFixedModalDialogWithoutOwner) {
  main.show();
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  EXPECT_EQ(about.size(), QSize(382, 192));
  EXPECT_EQ(about.minimumSize(), about.maximumSize());
  const Qt::WindowFlags flags = about.windowFlags();
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
  EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowContextHelpButtonHint);
  EXPECT_TRUE(about.isModal());
  EXPECT_TRUE(about.cmdOK->isDefault());
  EXPECT_EQ(about.focusWidget(), about.cmdOK);
  EXPECT_EQ(about.parentWidget(), nullptr);
  // Transient for the main window: kept out of the task bar, opened centred over it.
  ASSERT_NE(about.windowHandle(), nullptr);
  EXPECT_EQ(about.windowHandle()->transientParent(), main.windowHandle());
  const QPoint offset = about.frameGeometry().center() - main.frameGeometry().center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_FALSE(about.windowIcon().isNull());
}

TEST_F(AboutWindow, WithoutAMainWindowItOpensCentredOnTheScreen) {
  frmAbout about(state, boxes, launcher, nullptr, &system);
  about.show();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QPoint offset = about.frameGeometry().center() - screen.center();
  EXPECT_LE(offset.manhattanLength(), 2) << offset.x() << "," << offset.y();
  EXPECT_EQ(about.windowHandle()->transientParent(), nullptr);
}

TEST_F(AboutWindow, LoadShowsTheKeyboardKindAndTheCaption) {
  const struct {
    std::uint8_t kind;
    const char* text;
  } kinds[] = {{0, "AT互換機 キーボード"}, {1, "PC-9800シリーズ キーボード"}, {2, ""}};
  frmAbout about(state, boxes, launcher, &main, &system);
  for (const auto& k : kinds) {
    // The load runs at every opening, so each one reads the kind afresh.
    state.KeyboardKind = k.kind;
    about.show();
    EXPECT_EQ(about.lblKeyboardType->text().toStdString(), k.text) << int(k.kind);
    EXPECT_EQ(about.windowTitle().toStdString(), "Quandorのﾊﾞｰｼﾞｮﾝ情報");
    about.hide();
  }
}

TEST_F(AboutWindow, AssistiveToolsReadTheNameOfEveryControl) {
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  test::ExpectNamedAsDesigned(about, AboutDesign().controls);
  EXPECT_EQ(test::AccessibleNameOf(about, "lblKeyboardType").toStdString(), "ｷｰﾎﾞｰﾄﾞ区分：");
  EXPECT_EQ(test::AccessibleNameOf(about, "cmdSysInfo").toStdString(), "ｼｽﾃﾑ情報(S)...");
}

TEST_F(AboutWindow, EnterAndEscCloseTheWindowAndChangeNothing) {
  state.FuncKey[0] = "C:\\*.*";
  state.KeyboardKind = 1;
  state.AssignKind = 1;
  state.AssignData = "*.txt";
  state.IniDir = "C:\\WINDOWS";
  const SharedState before = state;
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    SCOPED_TRACE(key);
    frmAbout about(state, boxes, launcher, &main, &system);
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    QTest::keyClick(about.focusWidget() ? about.focusWidget() : &about, key);
    EXPECT_FALSE(about.isVisible());
  }
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  QTest::mouseClick(about.cmdOK, Qt::LeftButton);
  EXPECT_FALSE(about.isVisible());
  EXPECT_EQ(about.result(), QDialog::Accepted);

  EXPECT_EQ(state.FuncKey, before.FuncKey);
  EXPECT_EQ(state.KeyboardKind, before.KeyboardKind);
  EXPECT_EQ(state.AssignKind, before.AssignKind);
  EXPECT_EQ(state.AssignData, before.AssignData);
  EXPECT_EQ(state.IniDir, before.IniDir);
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(system.lookedUp.empty());
}

TEST_F(AboutWindow, SysInfoStartsTheToolAndTheWindowStaysOpen) {
  system.SetValue(kSysInfoKey, kSysInfoValue, {KeyValueStatus::Read, "C:\\MSInfo\\msinfo32.exe"});
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, "C:\\MSInfo\\msinfo32.exe");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutWindow, SysInfoWithoutAToolShowsTheMessageOnce) {
  frmAbout about(state, boxes, launcher, &main, &system);
  about.show();
  QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
  const std::vector<ShownBox> once = {{"現時点ではｼｽﾃﾑ情報を使用できません", 0, "Quandor"}};
  EXPECT_EQ(boxes.shown, once);
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_TRUE(about.isVisible());
}

#ifndef _WIN32
TEST_F(AboutWindow, SysInfoOnLinuxStartsAToolFromThePath) {
  test::TempDir dir;
  const std::string tool = test::WriteScript(dir.path() / "kinfocenter", "exit 0");
  test::SearchPathGuard path(dir.str());
  frmAbout about(state, boxes, launcher, &main);  // the real registry stand-in and PATH
  about.show();
  QTest::mouseClick(about.cmdSysInfo, Qt::LeftButton);
  ASSERT_EQ(launcher.started.size(), 1u);
  EXPECT_EQ(launcher.started[0].program, tool);
  EXPECT_TRUE(launcher.started[0].arguments.empty());
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_TRUE(about.isVisible());
}
#endif

}  // namespace
}  // namespace quandor::qtui
