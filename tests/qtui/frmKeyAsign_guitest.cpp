// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>

#include "common/DesignTable.h"
#include "functionkeys/KeyAsignDesign.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/support/GuiAccessibleNames.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/Twips.h"
#include "support/GuiEnvironment.h"
#include "support/Numbered.h"

namespace quandor::qtui {
namespace {

using test::ShownBox;

// Checks the key assignment dialog by itself, then together with the main window that opens it. A
// binding travels from the state's AssignData through Form_KeyDown, or a real key press, into
// FuncKey and from there to the value labels of both windows. Row numbers start at 0, so F3 is row
// 2. The dialog tests replace the main window with a recording callback, while the main window
// tests let a timer act inside the modal dialog.
QRect Design(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

class KeyAsignTest : public testing::Test {
 protected:
  test::GuiEnvironment t_;
  // What the dialog reported to the main window, in order: the row and the caption with its
  // leading space.
  std::vector<std::pair<int, std::string>> mainLabels_;

  // The callback captures the fixture, so the returned dialog must not outlive the test body.
  std::unique_ptr<frmKeyAsign> Open() {
    auto d = std::make_unique<frmKeyAsign>(
        t_.state, t_.messages,
        [this](int i, const std::string& caption) { mainLabels_.emplace_back(i, caption); },
        nullptr);
    d->show();
    d->activateWindow();
    // An EXPECT, since Google Test's ASSERT macros return without a value and cannot stand in a
    // function that returns one. Without an active window the focus checks and key presses that
    // follow would not be dependable.
    EXPECT_TRUE(QTest::qWaitForWindowActive(d.get()));
    return d;
  }
};

TEST_F(KeyAsignTest, ControlsSitAtTheirPlacesWithTheirCaptions) {
  t_.state.AssignKind = 0;
  t_.state.AssignData = "  /data/*.txt ";
  t_.state.FuncKey[1] = "*.c";
  // The dialog is never shown in this test, so its labels must already be filled by the
  // constructor.
  frmKeyAsign d(t_.state, t_.messages, nullptr, nullptr);
  EXPECT_EQ(d.windowTitle().toStdString(), "ﾌｧﾝｸｼｮﾝｷｰの割付");
  EXPECT_EQ(d.size(), QSize(486, 379));
  // Both hints are tested in one mask, which is zero only if neither is set.
  EXPECT_FALSE(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  for (const design::ControlSpec& spec : design::Expand(KeyAsignDesign().controls)) {
    const std::string name = design::ControlName(spec);
    SCOPED_TRACE(name);
    auto* w = d.findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->geometry(),
              TwipsRect(spec.place.left, spec.place.top, spec.place.width, spec.place.height));
    // The labels the load fills are checked below.
    if (name.starts_with("lblMsg") || name.starts_with("lblFunction")) continue;
    // Each control that gets this far must be a label or a push button, as the second cast is used
    // unchecked.
    const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                  : qobject_cast<QPushButton*>(w)->text();
    EXPECT_EQ(text.toStdString(), design::Caption(spec));
  }
  // A few places and texts read off the design, so a wrong table cannot pass by itself.
  EXPECT_EQ(d.lblMsg[1]->geometry(), Design(1515, 1110, 5445, 240));
  EXPECT_EQ(d.cmdExit->geometry(), Design(5205, 5100, 1770, 390));
  EXPECT_EQ(d.cmdExit->text().toStdString(), "閉じる");
  EXPECT_EQ(d.Label1[0]->text().toStdString(), "割り付ける種類：");
  EXPECT_EQ(d.lblMsg[0]->text().toStdString(), " ドライブ＋フォルダ＋ファイル名");
  EXPECT_EQ(d.lblMsg[1]->text().toStdString(), " /data/*.txt");
  for (int i = 0; i < 12; ++i) {
    // Only FuncKey[1], the F2 row, was set; an empty entry shows the text for an unbound key.
    EXPECT_EQ(d.lblFunction[i]->text().toStdString(), i == 1 ? " *.c" : " 未登録");
  }
  EXPECT_EQ(d.lblMidasi[11]->text().toStdString(), "F12");
  EXPECT_FALSE(d.cmdExit->isDefault());
  // With every other widget refusing the focus, key presses stay with the close button.
  for (QWidget* w : d.findChildren<QWidget*>()) {
    if (w != d.cmdExit) {
      EXPECT_EQ(w->focusPolicy(), Qt::NoFocus) << w->objectName().toStdString();
    }
  }
}

TEST_F(KeyAsignTest, AssistiveToolsReadTheNameOfEveryControl) {
  auto d = Open();
  test::ExpectNamedAsDesigned(*d, KeyAsignDesign().controls);
  EXPECT_EQ(test::AccessibleNameOf(*d, "lblMsg(1)").toStdString(), "割り付けるﾃﾞｰﾀ：");
  // The object name carries the row number in brackets, and row 11 is read as the key it belongs
  // to, not as its value.
  EXPECT_EQ(test::AccessibleNameOf(*d, "lblFunction(11)").toStdString(), "F12");
}

TEST_F(KeyAsignTest, ATenKeyKeyboardShowsTenRenamedRows) {
  t_.state.KeyboardKind = 1;
  t_.state.AssignKind = 1;
  frmKeyAsign d(t_.state, t_.messages, nullptr, nullptr);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(d.lblMidasi[i]->text().toStdString(), test::Numbered("f･", i + 1));
  }
  for (int i : {10, 11}) {
    // isHidden() is asked because isVisible() is false for every child of a window that was never
    // shown.
    EXPECT_TRUE(d.lblMidasi[i]->isHidden());
    EXPECT_TRUE(d.lblFunction[i]->isHidden());
  }
  EXPECT_EQ(d.lblMsg[0]->text().toStdString(), " ファイル名");
}

TEST_F(KeyAsignTest, AFunctionKeyBindsAndUpdatesBothWindowsAndTheDialogStaysOpen) {
  t_.state.AssignData = "*.txt";
  auto d = Open();
  t_.messages.Answer(mb::kAnswerYes);
  // Shift is held to show that it makes no difference to the binding.
  QTest::keyClick(d->cmdExit, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(
      t_.messages.shown,
      (std::vector<ShownBox>{{"F3 ｷｰに割り付けます\rよろしいですか？", 36, "ファイルノルバス"},
                             {"F3 ｷｰに割り付けました", 64, "ファイルノルバス"}}));
  EXPECT_EQ(d->lblFunction[2]->text().toStdString(), " *.txt");
  // One entry for row 2: the main window is told once, with the same caption the dialog shows.
  EXPECT_EQ(mainLabels_, (std::vector<std::pair<int, std::string>>{{2, " *.txt"}}));
  EXPECT_TRUE(d->isVisible());
  // Other keys do nothing here.
  QTest::keyClick(d->cmdExit, Qt::Key_A);
  EXPECT_EQ(t_.messages.shown.size(), 2u);
}

TEST_F(KeyAsignTest, EscEnterAndSpaceCloseTheDialog) {
  for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
    // Each key closes the dialog, so every round opens another one.
    auto d = Open();
    EXPECT_EQ(QApplication::focusWidget(), d->cmdExit);
    QTest::keyClick(d->cmdExit, key);
    EXPECT_FALSE(d->isVisible()) << key;
  }
  EXPECT_TRUE(t_.messages.shown.empty());
}

// The main window's panel and its Settings menu commands.
class MainPanelTest : public testing::Test {
 protected:
  test::GuiEnvironment t_;
};

TEST_F(MainPanelTest, TheKeyboardCodeDecidesThePanel) {
  for (int code : {0, 1, 2, 3, 4, 5, 6, 7, -1}) {
    t_.env.keyboardTypeCode = code;
    frmQuandorMain w(t_.env, t_.state);
    // Positive odd codes mean ten keys: 1, 3, 5 and 7 do, 0, 2, 4, 6 and -1 do not. The state is
    // shared by all rounds, so going from 1 to 2 also proves that the kind is set back to 0.
    const bool tenKeys = code > 0 && code % 2 == 1;
    EXPECT_EQ(t_.state.KeyboardKind, tenKeys ? 1 : 0) << code;
    for (int i = 0; i < 12; ++i) {
      const std::string name = tenKeys ? test::Numbered("f･", i + 1) : test::Numbered("F", i + 1);
      if (i < 10) {
        EXPECT_EQ(w.lblMidasi[i]->text().toStdString(), name) << code;
      }
      EXPECT_EQ(w.lblMidasi[i]->isHidden(), tenKeys && i >= 10) << code << " " << i;
      EXPECT_EQ(w.lblFunction[i]->isHidden(), tenKeys && i >= 10) << code << " " << i;
    }
  }
}

TEST_F(MainPanelTest, TheAssignCommandsOpenTheDialogWithWhatIsToBeBound) {
  frmQuandorMain w(t_.env, t_.state);
  w.ShowCentred();
  w.txtFileName->setText("  *.txt ");
  std::vector<std::string> seen;
  for (int index : {0, 1}) {
    // The menu command below returns only when the modal dialog is closed, so the timer is set
    // first and fires inside the dialog's event loop. The lambda must end by closing the dialog,
    // or the command would never return.
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmKeyAsign*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      seen.push_back(d->lblMsg[0]->text().toStdString() + "|" + d->lblMsg[1]->text().toStdString());
      t_.messages.Answer(mb::kAnswerYes);
      int key = 116;  // F5
      d->Form_KeyDown(key, 0);
      d->cmdExit_Click();
    });
    w.mnu2_0_Click(index);
    EXPECT_EQ(t_.state.AssignKind, index);
  }
  ASSERT_EQ(seen.size(), 2u);
  // The first command binds folder and pattern joined by a slash, the second the trimmed pattern
  // alone.
  EXPECT_EQ(seen[0], " ドライブ＋フォルダ＋ファイル名| " + t_.currentDir + "/*.txt");
  EXPECT_EQ(seen[1], " ファイル名| *.txt");
  // Both rounds bind F5, row 4, so the second replaces the full path of the first.
  EXPECT_EQ(t_.state.FuncKey[4], "*.txt");
  EXPECT_EQ(w.lblFunction[4]->text().toStdString(), " *.txt");
  // Closing the main window asks a question, so its answer is prepared beforehand.
  t_.messages.Answer(mb::kAnswerYes);
  w.close();
}

TEST_F(MainPanelTest, ALongBindingShowsWholeAsTheValueLabelsTooltip) {
  const std::string longPattern = std::string(120, 'x') + "*.txt";
  // The settings file binds F2 long and F3 short.
  std::string ini = "[Function Key]\r\n";
  for (int i = 0; i < 12; ++i) {
    ini += test::Numbered("F", i + 1) + "=" + (i == 1 ? longPattern : i == 2 ? "*.c" : "") + "\r\n";
  }
  ini += "[File]\r\nMakeLogFile=0\r\nLastPath=" + t_.currentDir + "/*.*\r\n";
  // Binary mode keeps the written line ends as they are on every platform. The unnamed stream
  // closes at the end of the statement, so the file is complete before the window reads it.
  std::ofstream(test::FromUtf8(t_.settingsDir + "/Quandor.Ini"), std::ios::binary) << ini;
  frmQuandorMain w(t_.env, t_.state);
  ASSERT_EQ(w.lblFunction[1]->text().toStdString(), " " + longPattern);
  // The tooltip holds the bare pattern of 125 characters, without the space the label puts in
  // front.
  EXPECT_EQ(w.lblFunction[1]->toolTip().toStdString(), longPattern);
  EXPECT_TRUE(w.lblFunction[2]->toolTip().isEmpty());
  w.ShowCentred();
  // Binds the pattern box's text to F5 from the dialog, which reports its value labels' tips.
  auto bindToF5 = [&](const std::string& pattern) {
    std::vector<std::string> dialogTips;
    w.txtFileName->setText(QString::fromStdString(pattern));
    QTimer::singleShot(0, [&] {
      auto* d = qobject_cast<frmKeyAsign*>(QApplication::activeModalWidget());
      ASSERT_NE(d, nullptr);
      t_.messages.Answer(mb::kAnswerYes);
      int key = 116;  // F5
      d->Form_KeyDown(key, 0);
      // Read after the key press and before the close, so the new binding is included. The rows
      // are F1, F2, F3 and F5, which makes the last entry the one just bound.
      for (int i : {0, 1, 2, 4}) dialogTips.push_back(d->lblFunction[i]->toolTip().toStdString());
      d->cmdExit_Click();
    });
    w.mnu2_0_Click(1);
    return dialogTips;
  };
  // F1 is unbound and F3 short, so both have no tooltip; F2 has its long pattern from the settings
  // file and F5 from this binding.
  EXPECT_EQ(bindToF5(longPattern), (std::vector<std::string>{"", longPattern, "", longPattern}));
  EXPECT_EQ(w.lblFunction[4]->toolTip().toStdString(), longPattern);
  // A short binding over a long one takes the tooltip away again.
  EXPECT_EQ(bindToF5("*.c").back(), "");
  EXPECT_TRUE(w.lblFunction[4]->toolTip().isEmpty());
  EXPECT_EQ(w.lblFunction[4]->text().toStdString(), " *.c");
  t_.messages.Answer(mb::kAnswerYes);
  w.close();
}

}  // namespace
}  // namespace quandor::qtui
