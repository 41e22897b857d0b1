#include <gtest/gtest.h>

#include <QTest>

#include "mainwindow/PathRules.h"
#include "platform/Platform.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"
#include "toolkit/FolderList.h"

namespace quandor {
namespace {

class FolderListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    temp.Write("work/Beta/x");
    temp.Write("work/alpha/x");
    temp.Write("work/file.txt");
    temp.Write("work/.hidden/x");
    work = temp.str() + "/work";
    volumes.Add("/");
    volumes.Add(temp.str());  // the temporary folder plays a drive
  }
  test::TempDir temp;
  test::ScriptedVolumes volumes;
  std::string work;
};

TEST_F(FolderListTest, SettingAFolderRunsTheChangeInsideTheSetter) {
  FolderList list(volumes);
  std::vector<std::string> seen;
  list.onChange = [&] { seen.push_back(list.path()); };
  ASSERT_FALSE(list.setPath(work + "//"));
  EXPECT_EQ(seen, std::vector<std::string>{work});
  // The same folder again is no change.
  ASSERT_FALSE(list.setPath(work));
  EXPECT_EQ(seen.size(), 1u);
  // Ancestors from the drive's root, then the visible sub-folders.
  EXPECT_EQ(list.rowPaths(),
            (std::vector<std::string>{temp.str(), work, work + "/alpha", work + "/Beta"}));
  EXPECT_EQ(list.currentIndex().row(), 1);
  EXPECT_EQ(list.model()->index(2, 0).data().toString().trimmed(), QStringLiteral("alpha"));
}

TEST_F(FolderListTest, AFailingSetterReportsTheErrorAndKeepsTheFolder) {
  FolderList list(volumes);
  ASSERT_FALSE(list.setPath(work));
  int changes = 0;
  list.onChange = [&] { ++changes; };
  const ListError missing = list.setPath(work + "/missing");
  EXPECT_EQ(missing.number, ENOENT);
  EXPECT_EQ(missing.text, platform::ErrorText(ENOENT));
  volumes.MakeUnreadable(temp.str(), EIO);
  const ListError unreadable = list.setPath(work + "/alpha");
  EXPECT_EQ(unreadable.number, EIO);
  EXPECT_EQ(unreadable.text, platform::ErrorText(EIO));
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(list.path(), work);
  EXPECT_EQ(list.rowPaths().size(), 4u);
}

TEST_F(FolderListTest, TheUserOpensAnEntryByDoubleClickOrEnter) {
  FolderList list(volumes);
  list.resize(300, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_FALSE(list.setPath(work));
  std::vector<std::string> seen;
  list.onChange = [&] { seen.push_back(list.path()); };

  const QRect beta = list.visualRect(list.model()->index(3, 0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, beta.center());
  EXPECT_TRUE(seen.empty());  // a click only selects
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, beta.center());
  EXPECT_EQ(seen, std::vector<std::string>{work + "/Beta"});

  list.setCurrentIndex(list.model()->index(0, 0));
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(seen.back(), temp.str());
}

TEST_F(FolderListTest, ABareDriveIsItsRoot) {
  FolderList list(volumes);
  ASSERT_FALSE(list.setPath("/"));
  EXPECT_EQ(list.path(), "/");
  EXPECT_EQ(list.rowPaths().front(), "/");
}

}  // namespace
}  // namespace quandor
