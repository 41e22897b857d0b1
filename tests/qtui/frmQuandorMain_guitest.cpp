// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "common/DesignTable.h"
#include "mainwindow/MainWindowDesign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/support/GuiAccessibleNames.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/LineShape.h"
#include "qtui/toolkit/PatternBox.h"
#include "qtui/toolkit/Twips.h"
#include "support/GuiEnvironment.h"

namespace quandor::qtui {
namespace {

using test::ShownBox;

// Builds the main window as a real widget and checks its controls, menus, tab order, accessible
// names, date boxes and message boxes. Much of what is expected comes from walking the expanded
// design table and finding each widget by its object name. The keyboard code and the clock are
// read from t_.env during construction, so tests set them before building a window. Tests that
// only read properties leave the window unshown, while those that depend on focus go through Open.
// Boxes are recorded in t_.messages, and an answer is queued before the action that asks.
const ShownBox kCloseQuestion{"プログラムを終了します\rよろしいですか？", 292, "ファイルノルバス"};

class MainWindowTest : public testing::Test {
 protected:
  // Returns once the window is active, because QApplication::focusWidget and the keys sent to it
  // depend on that. The pointer lets each test decide when the window goes, which is before the
  // fixture's environment does.
  std::unique_ptr<frmQuandorMain> Open() {
    auto w = std::make_unique<frmQuandorMain>(t_.env, t_.state);
    w->ShowCentred();
    w->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w.get()));
    return w;
  }
  test::GuiEnvironment t_;
};

// Converts twips to whole pixels at 15 to one, independently of TwipsRect, which the table-driven
// check uses.
QRect Design(int left, int top, int width, int height) {
  return QRect(left / 15, top / 15, width / 15, height / 15);
}

TEST_F(MainWindowTest, EveryControlHasItsCaptionPlaceAndSize) {
  frmQuandorMain w(t_.env, t_.state);
  for (const design::ControlSpec& spec : design::Expand(MainWindowDesign().controls)) {
    // Lines have end points instead of a caption and a rectangle; the frame test checks them.
    if (spec.kind == design::Kind::Line) continue;
    const std::string name = design::ControlName(spec);
    SCOPED_TRACE(name);
    auto* widget = w.findChild<QWidget*>(QString::fromStdString(name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->geometry(),
              TwipsRect(spec.place.left, spec.place.top, spec.place.width, spec.place.height));
    QString text;
    // A widget matches at most one of the three casts below. Text stays empty for lists and combo
    // boxes, which are then left out of the caption check.
    if (auto* l = qobject_cast<QLabel*>(widget)) {
      text = l->text();
      // Comparing two truth values fails both for a missing frame and for one the table does not
      // ask for. The alignment check works the same way.
      EXPECT_EQ(l->frameShape() == QFrame::Box, spec.border == design::Border::Single);
      EXPECT_EQ(bool(l->alignment() & Qt::AlignRight), spec.align == design::Align::Right);
      // A highlighted label must follow the window's palette, so the expected colour is taken from
      // there and not from a fixed value.
      if (spec.back == design::Colour::Of(design::SystemColour::Highlight)) {
        EXPECT_EQ(l->palette().color(QPalette::Window), w.palette().color(QPalette::Highlight));
      }
    }
    if (auto* b = qobject_cast<QPushButton*>(widget)) {
      text = b->text();
      EXPECT_FALSE(b->isDefault());
    }
    if (auto* e = qobject_cast<QLineEdit*>(widget)) text = e->text();
    if (qobject_cast<QLabel*>(widget) || qobject_cast<QPushButton*>(widget) ||
        qobject_cast<QLineEdit*>(widget)) {
      EXPECT_EQ(text.toStdString(), design::Caption(spec));  // the value labels start empty
    }
    EXPECT_EQ(widget->toolTip().toStdString(), spec.tooltip);
  }
  // A few places and texts read off the design, so a wrong table cannot pass by itself.
  EXPECT_EQ(w.cmdExec->geometry(), Design(8760, 6585, 1740, 390));
  // The twelfth row lies eleven row heights down: 435 + 270 * 11 = 3405 twips, or 227 pixels.
  EXPECT_EQ(w.lblFunction[11]->geometry(), Design(7665, 435 + 270 * 11, 2970, 270));
  EXPECT_EQ(w.cmdAdd->text().toStdString(), "一覧に追加  >");
  EXPECT_EQ(w.cmdAllErase->toolTip().toStdString(), "選択ファイル一覧を全て削除します");
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.*");
  EXPECT_EQ(w.lblMidasi[11]->text().toStdString(), "F12");
  // An unbound key leaves its label empty here, whereas the key-assignment dialog shows a text for
  // it.
  EXPECT_TRUE(w.lblFunction[0]->text().isEmpty());
}

TEST_F(MainWindowTest, TheFrameIsFixedWithoutMinimizeOrMaximize) {
  frmQuandorMain w(t_.env, t_.state);
  EXPECT_EQ(w.windowTitle().toStdString(), "ファイルノルバスユーティリティ Ver1.0");
  // The size is that of the central widget, so the menu bar does not count towards it.
  EXPECT_EQ(w.centralWidget()->size(), QSize(716, 515));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
  EXPECT_EQ(w.minimumSize(), w.maximumSize());
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
  // The etched rule: two lines a pixel apart, spanning the whole window.
  EXPECT_EQ(w.Line1[0]->Color(), w.palette().color(QPalette::Dark));
  EXPECT_EQ(w.Line1[1]->Color(), w.palette().color(QPalette::Light));
  EXPECT_EQ(w.Line1[0]->From(), QPoint(-1, 0));
  EXPECT_EQ(w.Line1[1]->From(), QPoint(-1, 1));
  // The start at -1 and an end at or past the 716 pixel width leave no gap at either edge.
  EXPECT_GE(w.Line1[0]->To().x(), 716);
  EXPECT_EQ(w.Line1[0]->To().x(), w.Line1[1]->To().x());
}

TEST_F(MainWindowTest, MenusHoldTheirEntriesAndHiddenOnesStayHidden) {
  frmQuandorMain w(t_.env, t_.state);
  // An empty shortcut means the action must have none. Hidden entries keep theirs, and the closing
  // test checks that those keys do nothing.
  const struct {
    const char* name;
    const char* text;
    QKeySequence shortcut;
    bool visible;
  } entries[] = {
      {"mnu1(0)", "新規作成(&N)", QKeySequence("Ctrl+N"), false},
      {"mnu1(1)", "ﾌｧｲﾙを開く(&O)", QKeySequence("Ctrl+O"), false},
      {"mnu1(2)", "", {}, false},
      {"mnu1(3)", "上書き保存(&S)", QKeySequence("Ctrl+S"), false},
      {"mnu1(4)", "名前を付けてﾌｧｲﾙの保存", {}, false},
      {"mnu1(5)", "", {}, false},
      {"mnu1(6)", "ﾉﾙﾊﾞｽの終了(&Q)", QKeySequence("Ctrl+Q"), true},
      {"mnu2(0)", "ﾌｧﾝｸｼｮﾝｷｰ割付", {}, true},
      {"mnu2(1)", "", {}, false},
      {"mnu2(2)", "ﾛｸﾞﾌｧｲﾙの作成", {}, false},
      {"mnu2_0(0)", "現在のﾌﾙﾊﾟｽを割り付ける", {}, true},
      {"mnu2_0(1)", "現在のﾌｧｲﾙ名を割り付ける", {}, true},
      {"mnu3(0)", "ﾊﾞｰｼﾞｮﾝ情報(&A)", {}, true},
  };
  for (const auto& e : entries) {
    auto* action = w.findChild<QAction*>(e.name);
    ASSERT_NE(action, nullptr) << e.name;
    EXPECT_EQ(action->text().toStdString(), e.text) << e.name;
    EXPECT_EQ(action->shortcut(), e.shortcut) << e.name;
    EXPECT_EQ(action->isVisible(), e.visible) << e.name;
  }
  EXPECT_EQ(w.mnu0[0]->title().toStdString(), "ﾌｧｲﾙ(&F)");
  EXPECT_EQ(w.mnu0[1]->title().toStdString(), "設定(&S)");
  EXPECT_EQ(w.mnu0[2]->title().toStdString(), "ﾍﾙﾌﾟ(&H)");
  EXPECT_TRUE(w.mnu2[1]->isSeparator());
  EXPECT_TRUE(w.mnu2[2]->isCheckable());
  EXPECT_FALSE(w.mnu2[2]->isChecked());
  w.mnu2_Click(2);
  EXPECT_TRUE(w.mnu2[2]->isChecked());
  // This click must leave the check mark alone. If it cleared the mark, the next click on entry 2
  // would set it again and the last check would fail.
  w.mnu2_Click(0);
  w.mnu2_Click(2);
  EXPECT_FALSE(w.mnu2[2]->isChecked());
}

TEST_F(MainWindowTest, TabOrderFollowsTheDesignStartingAtTheDriveList) {
  auto w = Open();
  EXPECT_EQ(QApplication::focusWidget(), w->Drive1);
  // The controls that take the focus, in the order of their tab places.
  std::vector<design::ControlSpec> specs = design::Expand(MainWindowDesign().controls);
  // Labels and lines never take the focus, so their tab places are dropped before the order is
  // compared.
  std::erase_if(specs, [](const design::ControlSpec& c) {
    return c.kind == design::Kind::Label || c.kind == design::Kind::Line;
  });
  // std::sort promises no order among equal keys, so the remaining controls need distinct tab
  // places.
  std::sort(
      specs.begin(), specs.end(),
      [](const design::ControlSpec& a, const design::ControlSpec& b) { return a.tab < b.tab; });
  std::vector<QWidget*> expected;
  for (const design::ControlSpec& c : specs) {
    expected.push_back(w->findChild<QWidget*>(QString::fromStdString(design::ControlName(c))));
  }
  // Guards the fixed indexes below and catches a control added to or lost from the table.
  ASSERT_EQ(expected.size(), 17u);
  EXPECT_EQ(expected[1], w->Dir1);
  EXPECT_EQ(expected[7], w->cmbYear);
  EXPECT_EQ(expected.back(), w->cmdAllErase);
  std::vector<QWidget*> seen;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    // An editable box gives the focus to its text field.
    while (focus && std::find(expected.begin(), expected.end(), focus) == expected.end()) {
      // Climbs from the inner text field to the control named in the table. If no parent matches,
      // the walk ends at null, which is recorded and fails the comparison.
      focus = focus->parentWidget();
    }
    seen.push_back(focus);
    // Tab goes to the widget that really holds the focus, not to the parent found above. The last
    // press moves on from the final control and is not recorded.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  }
  EXPECT_EQ(seen, expected);
}

TEST_F(MainWindowTest, AssistiveToolsReadTheNameOfEveryControl) {
  auto w = Open();
  test::ExpectNamedAsDesigned(*w, MainWindowDesign().controls);
  // One of each way a name reaches the tools: a combo box through its label, a text box, a
  // list with a name of its own (its label names the text box), a button's caption.
  const std::pair<const char*, const char*> names[] = {
      {"Drive1", "ドライブ"},
      {"cmbSecond", "秒"},
      {"txtFileName", "ファイル名"},
      {"File1", "ファイル一覧"},
      {"cmdAllErase", "<< 一覧から全て削除"},
  };
  for (const auto& [control, name] : names) {
    EXPECT_EQ(test::AccessibleNameOf(*w, control).toStdString(), name) << control;
  }
  // The text field of a date box, which takes the keys, carries the name as well.
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(w->cmbMonth->lineEdit());
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->text(QAccessible::Name).toStdString(), "月");

  // On a ten-key keyboard the value labels take their keys' new names.
  t_.env.keyboardTypeCode = 1;
  frmQuandorMain tenKeys(t_.env, t_.state);
  EXPECT_EQ(test::AccessibleNameOf(tenKeys, "lblFunction(9)").toStdString(), "f･10");
  EXPECT_EQ(test::AccessibleNameOf(tenKeys, "lblMidasi(9)").toStdString(), "f･10");
  EXPECT_EQ(QAccessible::queryAccessibleInterface(tenKeys.lblFunction[9])
                ->text(QAccessible::Name)
                .toStdString(),
            "f･10");
}

TEST_F(MainWindowTest, TheDateBoxesStartFromOneReadingOfTheClock) {
  const struct {
    StampDate now;
    std::vector<std::string> texts;
  } cases[] = {
      {{2000, 2, 3, 9, 5, 7}, {"2000", " 2", " 3", " 9", "05", "07"}},
      {{2001, 12, 31, 0, 10, 0}, {"2001", "12", "31", " 0", "10", "00"}},
      {{2150, 6, 15, 23, 59, 59}, {"2150", " 6", "15", "23", "59", "59"}},
  };
  for (const auto& c : cases) {
    int readings = 0;
    // Counts the calls as well as supplying the time. It refers to locals of this pass, so it is
    // replaced after the loop before another window is built.
    t_.env.clock = [&] {
      ++readings;
      return c.now;
    };
    frmQuandorMain w(t_.env, t_.state);
    // Several readings could straddle a tick: the hour from 09:59:59 and the rest from 10:00:00
    // would show 09:00:00.
    EXPECT_EQ(readings, 1);
    std::vector<std::string> texts;
    for (QComboBox* box : {w.cmbYear, w.cmbMonth, w.cmbDay, w.cmbHour, w.cmbMinute, w.cmbSecond}) {
      texts.push_back(box->currentText().toStdString());
    }
    // Month, day and hour are padded with a space, minute and second with a zero: 3 February,
    // 9:05:07 gives " 2", " 3", " 9", "05", "07".
    EXPECT_EQ(texts, c.texts);
    // The list stands on the shown entry, so the arrow keys move on from it.
    EXPECT_EQ(w.cmbMonth->currentIndex(), c.now.month - 1);
    // Months count from one and minutes from zero, so month 12 stands at index 11 and minute 10 at
    // index 10.
    EXPECT_EQ(w.cmbMinute->currentIndex(), c.now.minute);
  }
  t_.env.clock = [] { return StampDate{2000, 2, 3, 9, 5, 7}; };
  frmQuandorMain w(t_.env, t_.state);
  // The tenth entry is where padding shows: index 9 is "10" in a list starting at one and " 9" or
  // "09" in one starting at zero. Years 1990 to 2099 make 110 entries.
  const struct {
    QComboBox* box;
    int count;
    const char* first;
    const char* tenth;
    const char* last;
  } lists[] = {{w.cmbYear, 110, "1990", "1999", "2099"}, {w.cmbMonth, 12, " 1", "10", "12"},
               {w.cmbDay, 31, " 1", "10", "31"},         {w.cmbHour, 24, " 0", " 9", "23"},
               {w.cmbMinute, 60, "00", "09", "59"},      {w.cmbSecond, 60, "00", "09", "59"}};
  for (const auto& l : lists) {
    // The count is asserted first because the entries below are read by fixed index.
    ASSERT_EQ(l.box->count(), l.count) << l.box->objectName().toStdString();
    EXPECT_TRUE(l.box->isEditable());
    EXPECT_EQ(l.box->itemText(0).toStdString(), l.first);
    EXPECT_EQ(l.box->itemText(9).toStdString(), l.tenth);
    EXPECT_EQ(l.box->itemText(l.count - 1).toStdString(), l.last);
  }
  // A year outside the list is shown all the same.
  EXPECT_EQ(w.cmbYear->findText("2150"), -1);
}

TEST_F(MainWindowTest, EveryWayOfClosingAsksTheOneQuestion) {
  auto w = Open();
  // The three ways are the window's own close, the exit button and the shortcut, the last sent
  // while a date box is being used.
  const std::function<void()> requests[] = {
      [&] { w->close(); },
      [&] { QTest::mouseClick(w->cmdExit, Qt::LeftButton); },
      [&] { QTest::keyClick(w->cmbDay, Qt::Key_Q, Qt::ControlModifier); },
  };
  for (const auto& request : requests) {
    t_.messages.shown.clear();
    // Answering no keeps the window open, so the next way can be tried on the same window.
    t_.messages.Answer(mb::kAnswerNo);
    request();
    EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{kCloseQuestion}));
    EXPECT_TRUE(w->isVisible());
  }
  t_.messages.shown.clear();
  // These shortcuts belong to hidden menu entries and must not raise a box.
  for (int key : {Qt::Key_N, Qt::Key_O, Qt::Key_S}) {
    QTest::keyClick(w->cmbDay, static_cast<Qt::Key>(key), Qt::ControlModifier);
  }
  EXPECT_TRUE(t_.messages.shown.empty());
  t_.messages.Answer(mb::kAnswerYes);
  QTest::keyClick(w->txtFileName, Qt::Key_Q, Qt::ControlModifier);
  // One box even when the answer is yes: the shortcut and the close that follows must not both
  // ask.
  EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{kCloseQuestion}));
  EXPECT_FALSE(w->isVisible());
}

TEST_F(MainWindowTest, TheApplyButtonRunsTheApplyCommand) {
  auto w = Open();
  QTest::mouseClick(w->cmdExec, Qt::LeftButton);
  const ShownBox empty{"ファイルが選択されていません", 64, "ファイルノルバス"};
  EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{empty}));
  // Enter presses no button by itself, only the one that has the focus.
  w->cmbDay->setFocus();
  // The key goes to the widget that holds the focus, which for an editable box is its text field.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(t_.messages.shown.size(), 1u);
  w->cmdExec->setFocus();
  QTest::keyClick(w->cmdExec, Qt::Key_Return);
  // No file has been chosen, so the second press brings the same notice again; two entries prove
  // that the focused button did run.
  EXPECT_EQ(t_.messages.shown, (std::vector<ShownBox>{empty, empty}));
}

TEST_F(MainWindowTest, TheHelpMenuOpensTheAboutWindowModally) {
  auto w = Open();
  QString caption;
  bool modal = false;
  // Queued before the menu entry is triggered, since that call returns only when the about window
  // has closed.
  QTimer::singleShot(0, [&] {
    QWidget* about = QApplication::activeModalWidget();
    ASSERT_NE(about, nullptr);
    // The title and the modal flag are copied out while the window still exists, then Escape ends
    // it so that the trigger can return.
    caption = about->windowTitle();
    modal = about->isModal();
    QTest::keyClick(about, Qt::Key_Escape);
  });
  w->mnu3[0]->trigger();
  // If the timer's lambda had not reached the window, the caption would still be empty and this
  // check would fail.
  EXPECT_EQ(caption.toStdString(), "Quandorのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_TRUE(modal);
  EXPECT_FALSE(w->windowIcon().isNull());
}

}  // namespace
}  // namespace quandor::qtui
