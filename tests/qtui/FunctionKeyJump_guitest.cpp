// SPDX-License-Identifier: MIT
// Function keys pressed in the main window, on real widgets and real folders.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "qtui/frmKeyAsign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/support/GuiKeyCounter.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/GuiEnvironment.h"

namespace quandor::qtui {
namespace {

using test::FunctionKeyCounter;

class JumpWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* f :
         {"current/one.txt", "current/two.log", "data/three.txt", "data/four.c", "top.txt"}) {
      t_.root.Write(f);
    }
    data_ = test::Utf8(t_.root.path() / "data");
  }
  std::unique_ptr<frmQuandorMain> Open() {
    auto w = std::make_unique<frmQuandorMain>(t_.env, t_.state);
    w->ShowCentred();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  test::GuiEnvironment t_;
  std::string data_;
};

TEST_F(JumpWindowTest, ABarePatternReplacesTheBoxTextAndNeverReachesTheBox) {
  auto w = Open();
  t_.state.FuncKey[4] = "*.txt";
  t_.state.FuncKey[5] = "t";  // one character: a pattern, not a place
  FunctionKeyCounter counter;
  w->txtFileName->installEventFilter(&counter);
  w->txtFileName->setFocus();
  QTest::keyClick(w->txtFileName, Qt::Key_F5, Qt::ControlModifier);
  EXPECT_EQ(w->txtFileName->text().toStdString(), "*.txt");
  EXPECT_EQ(w->Dir1->path(), t_.currentDir);
  EXPECT_EQ(w->File1->entries(), (std::vector<std::string>{"one.txt"}));
  QTest::keyClick(w->txtFileName, Qt::Key_F6);
  EXPECT_EQ(w->txtFileName->text().toStdString(), "t");
  EXPECT_TRUE(w->File1->entries().empty());
  EXPECT_EQ(counter.presses, 0);
  // An unbound key reaches the focused control unchanged.
  QTest::keyClick(w->txtFileName, Qt::Key_F2);
  EXPECT_EQ(counter.presses, 1);
  w->txtFileName->removeEventFilter(&counter);
}

TEST_F(JumpWindowTest, APathSpecMovesDriveFolderAndPattern) {
  auto w = Open();
  t_.state.FuncKey[2] = data_ + "/*.txt";
  t_.state.FuncKey[3] = "/" + test::Utf8(t_.root.path().filename()) + "-missing/*.*";
  w->lstFileList->setFocus();
  QTest::keyClick(w->lstFileList, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(w->Dir1->path(), data_);
  EXPECT_EQ(w->txtFileName->text().toStdString(), "*.txt");
  EXPECT_EQ(w->File1->entries(), (std::vector<std::string>{"three.txt"}));
  EXPECT_TRUE(t_.messages.shown.empty());
  // A place that no longer exists: one box, and the browser stays where the move left it
  // (on the drive of that place, whose root it reached before the folder failed).
  QTest::keyClick(w->lstFileList, Qt::Key_F4);
  ASSERT_EQ(t_.messages.shown.size(), 1u);
  EXPECT_EQ(t_.messages.shown[0].text,
            "ファンクションキーに割り付けられた場所に移動できません\r" + t_.state.FuncKey[3]);
  EXPECT_EQ(t_.messages.shown[0].style, 16);
  EXPECT_EQ(w->Drive1->drive(), "/");
  EXPECT_EQ(w->Dir1->path(), "/");
}

TEST_F(JumpWindowTest, AKeyThatArrivesWhileTheBrowserMovesIsIgnored) {
  auto w = Open();
  std::filesystem::create_directories(t_.root.path() / "current" / "inner");
  t_.state.FuncKey[0] = "/usr/*.*";  // on the other drive: the move settles on the way
  t_.state.FuncKey[1] = t_.currentDir + "/inner/*.*";
  w->cmdExec->setFocus();
  // F2 waits in the queue when F1 is pressed; F1's settle lets it come through.
  auto* f2 = new QKeyEvent(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
  f2->setTimestamp(1);  // a press of its own, not a copy of one delivered again
  QCoreApplication::postEvent(w->cmdExec, f2);
  QTest::keyClick(w->cmdExec, Qt::Key_F1);
  QCoreApplication::processEvents();
  EXPECT_EQ(w->Drive1->drive(), "/");
  EXPECT_EQ(w->Dir1->path(), "/usr");
}

TEST_F(JumpWindowTest, TheEleventhKeyDoesNothingOnATenKeyKeyboard) {
  t_.env.keyboardTypeCode = 1;
  auto w = Open();
  t_.state.FuncKey[10] = "*.log";
  FunctionKeyCounter counter;
  w->txtFileName->installEventFilter(&counter);
  w->txtFileName->setFocus();
  QTest::keyClick(w->txtFileName, Qt::Key_F11);
  EXPECT_EQ(w->txtFileName->text().toStdString(), "*.*");
  EXPECT_EQ(counter.presses, 1);
  EXPECT_EQ(t_.state.FuncKey[10], "*.log");
  w->txtFileName->removeEventFilter(&counter);
}

TEST_F(JumpWindowTest, ARootFolderIsBoundAndJumpedToAndAPatternToo) {
  auto w = Open();
  // Bind the root of the temporary drive with "*.txt" to F3, the pattern "*.c" to F5.
  const std::string tempDrive = test::Utf8(t_.root.path());
  ASSERT_FALSE(w->Drive1->setDrive("/"));
  ASSERT_FALSE(w->Drive1->setDrive(tempDrive));
  ASSERT_EQ(w->Dir1->path(), tempDrive);
  w->txtFileName->setText("*.txt");
  const struct {
    int index;
    int key;
  } bindings[] = {{0, 114}, {1, 116}};
  for (const auto& b : bindings) {
    if (b.index == 1) w->txtFileName->setText(" *.c ");
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmKeyAsign*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      t_.messages.Answer(mb::kAnswerYes);
      int key = b.key;
      d->Form_KeyDown(key, 0);
      d->cmdExit_Click();
    });
    w->mnu2_0_Click(b.index);
  }
  EXPECT_EQ(t_.state.FuncKey[2], tempDrive + "/*.txt");
  EXPECT_EQ(t_.state.FuncKey[4], "*.c");
  EXPECT_EQ(w->lblFunction[2]->text().toStdString(), " " + tempDrive + "/*.txt");
  EXPECT_EQ(w->lblFunction[4]->text().toStdString(), " *.c");

  // Elsewhere, F3 brings the browser back to that root and F5 then narrows the pattern.
  ASSERT_FALSE(w->Drive1->setDrive("/"));
  w->txtFileName->setText("*.*");
  w->cmdExec->setFocus();
  QTest::keyClick(w->cmdExec, Qt::Key_F3);
  EXPECT_EQ(w->Drive1->drive(), tempDrive);
  EXPECT_EQ(w->Dir1->path(), tempDrive);
  EXPECT_EQ(w->File1->entries(), (std::vector<std::string>{"top.txt"}));
  w->Dir1->setPath(data_);
  QTest::keyClick(w->cmdExec, Qt::Key_F5);
  EXPECT_EQ(w->File1->entries(), (std::vector<std::string>{"four.c"}));
  EXPECT_EQ(w->Dir1->path(), data_);
}

}  // namespace
}  // namespace quandor::qtui
