// SPDX-License-Identifier: MIT
// The browser handlers on the real widgets, wired the way the main window wires them.
#include <gtest/gtest.h>

#include <QTest>

#include "browser/BrowserHandlers.h"
#include "platform/SystemText.h"
#include "qtui/toolkit/BrowserWidgets.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/BoxMeanwhile.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

class BrowserWidgetsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name :
         {"volA/work/a.txt", "volA/work/b.doc", "volA/work/sub/c.txt", "volB/x.txt"}) {
      temp.Write(name);
    }
    driveA = temp.str() + "/volA";
    driveB = temp.str() + "/volB";
    work = driveA + "/work";
    volumes.Add("/");
    volumes.Add(driveA);
    volumes.Add(driveB);
    drives = std::make_unique<DriveList>(volumes);
    folders = std::make_unique<FolderList>(volumes);
    controls =
        std::make_unique<BrowserWidgets>(*drives, *folders, pattern, files, chosen, boxes, move);
    ASSERT_TRUE(browser::ShowStartFolder(*controls, work, work));
    drives->onChange = [this] { browser::Drive1_Change(*controls); };
    folders->onChange = [this] { browser::Dir1_Change(*controls); };
    pattern.onKeyDown = [this](int& key, int shift) {
      browser::txtFileName_KeyDown(*controls, key, shift);
    };
    pattern.onKeyPress = [](int& key) { browser::txtFileName_KeyPress(key); };
    files.onDblClick = [this] { browser::File1_DblClick(*controls); };
    chosen.onDblClick = [this] { browser::lstFileList_DblClick(*controls); };
  }

  test::TempDir temp;
  test::ScriptedVolumes volumes;
  test::ScriptedMessageBox boxes;
  MoveReadings move;
  std::unique_ptr<DriveList> drives;
  std::unique_ptr<FolderList> folders;
  PatternBox pattern;
  FileList files;
  ChosenList chosen;
  std::unique_ptr<BrowserWidgets> controls;
  std::string driveA, driveB, work;
};

TEST_F(BrowserWidgetsTest, StartsOnTheGivenFolderWithEveryFile) {
  EXPECT_EQ(drives->drive(), driveA);
  EXPECT_EQ(folders->path(), work);
  EXPECT_EQ(pattern.text(), QStringLiteral("*.*"));
  EXPECT_EQ(files.entries(), (std::vector<std::string>{"a.txt", "b.doc"}));
}

TEST_F(BrowserWidgetsTest, ChoosingAnUnreadableDriveShowsTheErrorOnceAndPutsTheListsBack) {
  volumes.MakeUnreadable(driveB, EIO);
  drives->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(drives.get()));
  drives->setFocus();
  QTest::keyClick(drives.get(), Qt::Key_Down);  // the user picks volB
  EXPECT_EQ(boxes.shown,
            (std::vector<test::ShownBox>{{platform::ErrorText(EIO), 16, "ファイルノルバス"}}));
  EXPECT_EQ(drives->drive(), driveA);
  EXPECT_EQ(drives->currentText().toStdString(), driveA);
  EXPECT_EQ(folders->path(), work);
  EXPECT_EQ(files.entries(), (std::vector<std::string>{"a.txt", "b.doc"}));

  QTest::keyClick(drives.get(), Qt::Key_Up);  // "/" can be read: its root is shown
  EXPECT_EQ(folders->path(), "/");
  EXPECT_EQ(files.folder(), "/");
}

TEST_F(BrowserWidgetsTest, EnterInThePatternBoxRebuildsAndLeavesTheText) {
  pattern.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&pattern));
  pattern.setFocus();
  pattern.selectAll();
  QTest::keyClicks(&pattern, " *.txt ");
  EXPECT_EQ(files.entries().size(), 2u);  // typing alone changes nothing
  QTest::keyClick(&pattern, Qt::Key_Return);
  EXPECT_EQ(files.entries(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(pattern.text(), QStringLiteral(" *.txt "));
  ASSERT_FALSE(folders->setPath(work + "/sub"));
  EXPECT_EQ(files.entries(), std::vector<std::string>{"c.txt"});
}

TEST_F(BrowserWidgetsTest, AddAndRemoveThroughTheLists) {
  files.setRowSelected(1, true);
  browser::cmdAdd_Click(*controls);
  EXPECT_EQ(chosen.entries(), std::vector<std::string>{work + "/b.doc"});
  EXPECT_TRUE(files.selectedRowNumbers().empty());
  files.setRowSelected(0, true);
  browser::cmdAllAdd_Click(*controls);
  EXPECT_EQ(chosen.entries(), (std::vector<std::string>{work + "/a.txt", work + "/b.doc"}));
  EXPECT_EQ(files.selectedRowNumbers(), std::vector<std::int16_t>{0});
  chosen.setRowSelected(0, true);
  browser::cmdErase_Click(*controls);
  EXPECT_EQ(chosen.entries(), std::vector<std::string>{work + "/b.doc"});
  EXPECT_TRUE(chosen.selectedRowNumbers().empty());
  browser::cmdAllErase_Click(*controls);
  EXPECT_EQ(chosen.count(), 0);
}

// While a jump settles, the folder list is set twice (each reading replacing the one it showed)
// and a drive that cannot be read is chosen; while its box is up a file arrives. The jump ends
// on what it reads after the box, and no list is left pointing into a reading that has gone.
TEST_F(BrowserWidgetsTest, AJumpOutlastsTheFolderAndDriveChangesOfItsSettle) {
  test::BoxMeanwhile writing(boxes, [this] { temp.Write("volA/work/late.txt"); });
  controls =
      std::make_unique<BrowserWidgets>(*drives, *folders, pattern, files, chosen, writing, move);
  volumes.MakeUnreadable(driveB, EIO);
  QMetaObject::invokeMethod(
      folders.get(),
      [this] {
        ASSERT_FALSE(folders->setPath(work));  // the jump's own folder, read before the box
        ASSERT_FALSE(folders->setPath(work + "/sub"));
        ASSERT_FALSE(drives->setDrive(driveB));
      },
      Qt::QueuedConnection);
  ASSERT_TRUE(browser::GoToPathSpec(*controls, work + "/*.txt", browser::GoToVariant::Key));
  EXPECT_EQ(boxes.shown,
            (std::vector<test::ShownBox>{{platform::ErrorText(EIO), 16, "ファイルノルバス"}}));
  EXPECT_EQ(drives->drive(), driveA);
  EXPECT_EQ(folders->path(), work);
  EXPECT_EQ(folders->rowPaths().back(), work + "/sub");
  EXPECT_EQ(files.folder(), work);
  EXPECT_EQ(files.entries(), (std::vector<std::string>{"a.txt", "late.txt"}));
}

TEST_F(BrowserWidgetsTest, AddingAllOfAFullFileListIntoAnEmptyList) {
  for (int i = 0; i < 40; ++i) temp.Write("volA/many/f" + std::to_string(100 + i));
  files.setLimit(30);
  ASSERT_FALSE(folders->setPath(driveA + "/many"));
  ASSERT_EQ(files.count(), 30);
  // The folder holds more matches than the list shows: it says so once.
  EXPECT_EQ(boxes.shown, (std::vector<test::ShownBox>{{"表示できるファイルは 32,767 個までです\r"
                                                       "10 個のファイルは表示されていません",
                                                       64, "ファイルノルバス"}}));
  boxes.shown.clear();
  controls->chosenLimit = 25;
  browser::cmdAllAdd_Click(*controls);
  EXPECT_EQ(chosen.count(), 25);
  EXPECT_EQ(chosen.entries().back(), driveA + "/many/f124");
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].style, 64);
  EXPECT_TRUE(boxes.shown[0].text.ends_with("\r5 個のファイルは追加されませんでした"));
}

}  // namespace
}  // namespace quandor::qtui
