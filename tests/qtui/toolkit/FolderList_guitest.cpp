// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>

#include "browser/PathRules.h"
#include "platform/SystemText.h"
#include "qtui/toolkit/FolderList.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor::qtui {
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
  // The ancestors from "/" (whichever volume the folder is on), then the visible sub-folders;
  // each row's text is the bare name, its tooltip the full path.
  std::vector<std::string> rows;
  for (const FolderStep& step : FolderChain(work)) rows.push_back(step.path);
  const int current = static_cast<int>(rows.size()) - 1;
  rows.push_back(work + "/alpha");
  rows.push_back(work + "/Beta");
  EXPECT_EQ(list.rowPaths(), rows);
  EXPECT_EQ(list.rowPaths().front(), "/");
  EXPECT_EQ(list.highlightedRow(), current);
  const QModelIndex alpha = list.model()->index(current + 1, 0);
  EXPECT_EQ(alpha.data().toString(), QStringLiteral("alpha"));
  EXPECT_EQ(alpha.data(Qt::ToolTipRole).toString().toStdString(), work + "/alpha");
  EXPECT_EQ(list.model()->index(current, 0).data().toString(), QStringLiteral("work"));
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
  EXPECT_EQ(list.rowPaths().back(), work + "/Beta");
}

TEST_F(FolderListTest, TheUserOpensAnEntryByDoubleClickOrEnter) {
  FolderList list(volumes);
  list.resize(300, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_FALSE(list.setPath(work));
  std::vector<std::string> seen;
  list.onChange = [&] { seen.push_back(list.path()); };

  const auto row = [&](const std::string& path) {
    const std::vector<std::string> rows = list.rowPaths();
    return static_cast<int>(std::find(rows.begin(), rows.end(), path) - rows.begin());
  };
  const QRect beta = list.visualRect(list.model()->index(row(work + "/Beta"), 0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, beta.center());
  EXPECT_TRUE(seen.empty());  // a click only selects
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, beta.center());
  EXPECT_EQ(seen, std::vector<std::string>{work + "/Beta"});

  list.setCurrentIndex(list.model()->index(row(temp.str()), 0));
  QTest::keyClick(&list, Qt::Key_Return);
  EXPECT_EQ(seen.back(), temp.str());
}

TEST_F(FolderListTest, TypingANamesFirstLettersMovesToIt) {
  temp.Write("work/sub1/x");
  temp.Write("work/sub2/x");
  FolderList list(volumes);
  list.resize(300, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_FALSE(list.setPath(work));
  list.setFocus();
  QTest::keyClicks(&list, "sub2");
  EXPECT_EQ(list.rowPath(list.currentIndex().row()), work + "/sub2");
  EXPECT_EQ(list.path(), work);  // moving to a row does not open it
}

TEST_F(FolderListTest, ABareDriveIsItsRoot) {
  FolderList list(volumes);
  ASSERT_FALSE(list.setPath("/"));
  EXPECT_EQ(list.path(), "/");
  EXPECT_EQ(list.rowPaths().front(), "/");
}

}  // namespace
}  // namespace quandor::qtui
