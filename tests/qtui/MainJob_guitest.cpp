// SPDX-License-Identifier: MIT
// The main job as a user does it: open a folder, type a pattern, add files, remove one, set
// the date and apply.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>
#include <algorithm>

#include "qtui/frmQuandorMain.h"
#include "qtui/support/GuiDateBoxes.h"
#include "qtui/support/GuiDragDrop.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/FileProbe.h"
#include "support/GuiEnvironment.h"

namespace quandor::qtui {
namespace {

using test::ShownBox;

int RowOf(const std::vector<std::string>& rows, const std::string& text) {
  const auto it = std::find(rows.begin(), rows.end(), text);
  return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
}

void ClickRow(QListView* list, int row, Qt::KeyboardModifiers modifiers = {}) {
  const QRect r = list->visualRect(list->model()->index(row, 0));
  QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, r.center());
}

TEST(MainJob, BrowseChooseAndStampFromTheWindow) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  test::GuiEnvironment t;
  const std::string work = t.currentDir + "/work";
  for (const char* name : {"a.txt", "b.txt", "c.log", "d.txt"}) {
    t.root.Write(std::string("current/work/") + name);
  }
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

  // Open the sub-folder "work" from the folder list, as a double-click does.
  const int row = RowOf(w.Dir1->rowPaths(), work);
  ASSERT_GE(row, 0);
  w.Dir1->openRow(row);
  EXPECT_EQ(w.Dir1->path(), work);
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"a.txt", "b.txt", "c.log", "d.txt"}));

  // A typed pattern counts only at Enter; Enter itself is consumed and the text stays.
  w.txtFileName->setFocus();
  w.txtFileName->selectAll();
  QTest::keyClicks(w.txtFileName, " *.txt ");
  EXPECT_EQ(w.File1->entries().size(), 4u);
  QTest::keyClick(w.txtFileName, Qt::Key_Return);
  EXPECT_EQ(w.txtFileName->text().toStdString(), " *.txt ");
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"a.txt", "b.txt", "d.txt"}));

  // Select a.txt and d.txt, add them; all files; then remove b.txt again.
  ClickRow(w.File1, 0);
  ClickRow(w.File1, 2, Qt::ControlModifier);
  QTest::mouseClick(w.cmdAdd, Qt::LeftButton);
  EXPECT_EQ(w.lstFileList->entries(), (std::vector<std::string>{work + "/a.txt", work + "/d.txt"}));
  EXPECT_TRUE(w.File1->selectedRowNumbers().empty());
  QTest::mouseClick(w.cmdAllAdd, Qt::LeftButton);
  ASSERT_EQ(w.lstFileList->count(), 3);
  ClickRow(w.lstFileList, 1);
  QTest::mouseClick(w.cmdErase, Qt::LeftButton);
  EXPECT_EQ(w.lstFileList->entries(), (std::vector<std::string>{work + "/a.txt", work + "/d.txt"}));

  // Set the date and apply.
  test::TypeDate(w, {"2001", " 2", " 3", "10", "20", "30"});
  t.messages.Answer(mb::kAnswerYes);
  QTest::mouseClick(w.cmdExec, Qt::LeftButton);
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(
      t.messages.shown[0].text,
      "選択された 2 個のファイルの日付を\r2001/02/03 10:20:30 に変更します\rよろしいですか？");
  EXPECT_EQ(t.messages.shown[1],
            (ShownBox{"2 個のファイルの日付を変更しました", 64, "ファイルノルバス"}));
  EXPECT_EQ(w.lstFileList->count(), 0);
  const std::int64_t stamped = 981163230;  // 2001-02-03 01:20:30 UTC
  EXPECT_EQ(test::ReadFileTimes(work + "/a.txt").writeSeconds, stamped);
  EXPECT_EQ(test::ReadFileTimes(work + "/d.txt").accessSeconds, stamped);
  EXPECT_NE(test::ReadFileTimes(work + "/b.txt").writeSeconds, stamped);

  t.messages.Answer(mb::kAnswerNo);
  w.close();
}

TEST(MainJob, AMovedMonthPutsTheFocusOnTheYearBox) {
  test::GuiEnvironment t;
  t.root.Write("current/x.txt");
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::mouseClick(w.cmdAllAdd, Qt::LeftButton);
  ASSERT_EQ(w.lstFileList->count(), 1);
  w.cmbMonth->setEditText(" 2");
  w.cmbDay->setEditText("30");
  w.cmdExec->setFocus();
  QTest::mouseClick(w.cmdExec, Qt::LeftButton);
  EXPECT_EQ(t.messages.shown,
            (std::vector<ShownBox>{{"日付の指定が不正です", 16, "ファイルノルバス"}}));
  QWidget* focus = QApplication::focusWidget();
  EXPECT_TRUE(focus == w.cmbYear || (focus && focus->parentWidget() == w.cmbYear));
  EXPECT_EQ(w.lstFileList->count(), 1);
}

TEST(MainJob, ChoosingAnUnreadableDriveSaysSoAndPutsTheListsBack) {
  test::GuiEnvironment t;
  t.root.Write("current/x.txt");
  const std::string unreadable = test::Utf8(t.root.path() / "media");
  std::filesystem::create_directories(t.root.path() / "media");
  t.volumes.Add(unreadable, "disc");
  t.volumes.MakeUnreadable(unreadable, test::NotReadyError());
  frmQuandorMain w(t.env, t.state);
  const std::string drive = w.Drive1->drive();
  ASSERT_EQ(w.Dir1->path(), t.currentDir);
  ASSERT_FALSE(w.Drive1->setDrive(unreadable));
  ASSERT_EQ(t.messages.shown.size(), 1u);
  EXPECT_EQ(t.messages.shown[0].style, 16);
  EXPECT_FALSE(t.messages.shown[0].text.empty());
  EXPECT_EQ(w.Drive1->drive(), drive);
  EXPECT_EQ(w.Dir1->path(), t.currentDir);
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"x.txt"}));
}

// Files dropped from a file manager join the chosen files beside those added from the file
// list, once each and sorted, while the browser stays where it is.
TEST(MainJob, FilesDroppedOnTheChosenListAreAdded) {
  test::GuiEnvironment t;
  const std::string a = t.root.Write("elsewhere/a.txt");
  const std::string k = t.root.Write("another/k.txt");
  const std::string z = t.root.Write("current/z.txt");
  frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::mouseClick(w.cmdAllAdd, Qt::LeftButton);
  ASSERT_EQ(w.lstFileList->entries(), std::vector<std::string>{z});

  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(z)),
                QUrl::fromLocalFile(QString::fromStdString(a)),
                QUrl::fromLocalFile(QString::fromStdString(t.root.str() + "/elsewhere")),
                QUrl::fromLocalFile(QString::fromStdString(k))});
  EXPECT_EQ(test::DragAndDrop(*w.lstFileList->viewport(), data, Qt::CopyAction), Qt::CopyAction);
  EXPECT_EQ(w.lstFileList->entries(), (std::vector<std::string>{k, z, a}));
  EXPECT_EQ(w.Dir1->path(), t.currentDir);
  EXPECT_TRUE(t.messages.shown.empty());

  // The same files written another way are the same entries; another machine's file is none.
  const std::string n = t.root.Write("another/n.txt");
  QMimeData again;
  again.setData("text/uri-list",
                QByteArray::fromStdString("file://" + t.root.str() + "/current/./z.txt\r\n" +
                                          "file://" + t.root.str() + "/another/../elsewhere/a.txt" +
                                          "\r\nfile://otherhost" + n + "\r\n"));
  EXPECT_EQ(test::DragAndDrop(*w.lstFileList->viewport(), again, Qt::CopyAction), Qt::CopyAction);
  EXPECT_EQ(w.lstFileList->entries(), (std::vector<std::string>{k, z, a}));
}

}  // namespace
}  // namespace quandor::qtui
