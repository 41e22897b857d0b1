// SPDX-License-Identifier: MIT
// Alt with a function key is the system's in every window: Alt+F4 closes (the main window
// asks first), no Alt+function key jumps or binds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "qtui/frmAbout.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/GuiEnvironment.h"
#include "support/ScriptedSysInfoSystem.h"

namespace quandor::qtui {
namespace {

using test::ShownBox;

const ShownBox kCloseQuestion{"プログラムを終了します\rよろしいですか？", 292, "ファイルノルバス"};

class SystemKeysTest : public testing::Test {
 protected:
  template <class W>
  void ShowActive(W& window) {
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  test::GuiEnvironment t_;
};

TEST_F(SystemKeysTest, AltF4AsksTheCloseQuestionInTheMainWindowAndNoAltKeyJumps) {
  frmQuandorMain w(t_.env, t_.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  t_.state.FuncKey[3] = "*.txt";  // F4 and F5 bound: Alt must not jump to them
  t_.state.FuncKey[4] = "*.log";
  w.txtFileName->setFocus();
  QTest::keyClick(w.txtFileName, Qt::Key_F5, Qt::AltModifier);
  EXPECT_TRUE(t_.messages.shown.empty());
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.*");

  t_.messages.Answer(mb::kAnswerNo);
  QTest::keyClick(w.txtFileName, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{kCloseQuestion}));
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.*");
  EXPECT_TRUE(w.isVisible());
  // Shift and Ctrl still make no difference: F4 with them jumps.
  QTest::keyClick(w.txtFileName, Qt::Key_F4, Qt::ShiftModifier | Qt::ControlModifier);
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.txt");

  t_.messages.Answer(mb::kAnswerYes);
  QTest::keyClick(w.txtFileName, Qt::Key_F4, Qt::AltModifier);
  EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{kCloseQuestion, kCloseQuestion}));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(SystemKeysTest, AltF4ClosesTheAssignmentDialogAndNoAltKeyBinds) {
  t_.state.AssignData = "*.txt";
  frmKeyAsign d(t_.state, t_.messages, nullptr, nullptr);
  ShowActive(d);
  for (Qt::Key key : {Qt::Key_F3, Qt::Key_F12}) QTest::keyClick(d.cmdExit, key, Qt::AltModifier);
  EXPECT_TRUE(d.isVisible());
  QTest::keyClick(d.cmdExit, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(d.isVisible());
  // No question was asked, so nothing was bound.
  EXPECT_TRUE(t_.messages.shown.empty());
  for (const std::string& entry : t_.state.FuncKey) EXPECT_EQ(entry, "");
}

TEST_F(SystemKeysTest, AltF4ClosesTheAboutWindow) {
  test::ScriptedSysInfoSystem system;
  frmAbout about(t_.state, t_.messages, t_.launcher, nullptr, &system);
  ShowActive(about);
  QTest::keyClick(about.cmdOK, Qt::Key_F4, Qt::AltModifier);
  EXPECT_FALSE(about.isVisible());
  EXPECT_TRUE(t_.messages.shown.empty());
}

}  // namespace
}  // namespace quandor::qtui
