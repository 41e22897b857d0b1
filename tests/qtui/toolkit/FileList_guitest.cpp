// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>

#include "qtui/toolkit/FileList.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

TEST(FileListTest, ListsVisibleMatchingFilesSortedAndKeepsThemOnARefusal) {
  test::TempDir temp;
  for (const char* name : {"b.txt", "A.txt", ".hidden.txt", "c.doc", "sub/d.txt"}) temp.Write(name);
  FileList list;
  ASSERT_FALSE(list.setSpec(temp.str() + "//*.txt"));
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"A.txt", "b.txt"}));
  EXPECT_EQ(list.model()->rowCount(), 2);
  EXPECT_EQ(list.model()->index(0, 0).data().toString(), QStringLiteral("A.txt"));
  EXPECT_EQ(list.folder(), temp.str());
  EXPECT_EQ(list.pattern(), "*.txt");

  const ListError error = list.setSpec(temp.str() + "/missing/*.*");
  EXPECT_EQ(error.number, ENOENT);
  EXPECT_EQ(list.entries().size(), 2u);
  EXPECT_EQ(list.folder(), temp.str());

  list.clearEntries();
  EXPECT_EQ(list.count(), 0);
}

TEST(FileListTest, ShowsTheFirstEntriesUpToItsLimit) {
  test::TempDir temp;
  for (const char* name : {"e", "d", "c", "b", "a"}) temp.Write(name);
  FileList list;
  list.setLimit(4);
  ASSERT_FALSE(list.setSpec(temp.str() + "/*"));
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST(FileListTest, NestedRebuildsOfOneMoveShowTheirOwnNamesAndTheLastIsKeptAfterIt) {
  test::TempDir temp;
  const std::string a = "a-name-longer-than-sixteen.txt", b = "b-name-longer-than-sixteen.doc";
  for (const std::string& name : {b, a}) temp.Write(name);
  MoveReadings readings;
  FileList list;
  list.setMoveReadings(&readings);
  const auto row = [&](int r) { return list.model()->index(r, 0).data().toString().toStdString(); };
  {
    const MoveReadings::Remembering move(readings);
    ASSERT_FALSE(list.setSpec(temp.str() + "/*.txt"));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(row(0), a);
    EXPECT_EQ(list.entries(), std::vector<std::string>{a});  // asked for within the move
    ASSERT_FALSE(list.setSpec(temp.str() + "/*"));
    EXPECT_EQ(row(1), b);
    ASSERT_FALSE(list.setSpec(temp.str() + "/*.doc"));
    ASSERT_FALSE(list.setSpec(temp.str() + "/*.txt"));  // the first rebuild's matches again
    EXPECT_EQ(row(0), a);
    ASSERT_FALSE(list.setSpec(temp.str() + "/*"));
    EXPECT_EQ(list.count(), 2);
  }
  EXPECT_EQ(list.entries(), (std::vector<std::string>{a, b}));
  EXPECT_EQ(row(0), a);
  EXPECT_EQ(list.matched(), 2u);
  // The next move reads the folder afresh.
  temp.Write("c.txt");
  {
    const MoveReadings::Remembering move(readings);
    ASSERT_FALSE(list.setSpec(temp.str() + "/*.txt"));
  }
  EXPECT_EQ(list.entries(), (std::vector<std::string>{a, "c.txt"}));
  list.clearEntries();
  EXPECT_EQ(list.count(), 0);
  EXPECT_TRUE(list.entries().empty());
}

TEST(FileListTest, ExtendedSelectionAndDoubleClick) {
  test::TempDir temp;
  for (const char* name : {"a", "b", "c", "d"}) temp.Write(name);
  FileList list;
  list.resize(200, 300);
  list.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  ASSERT_FALSE(list.setSpec(temp.str() + "/*"));
  int doubleClicks = 0;
  std::vector<std::int16_t> selectedAtDoubleClick;
  list.onDblClick = [&] {
    ++doubleClicks;
    selectedAtDoubleClick = list.selectedRowNumbers();
  };
  const auto at = [&](int row) { return list.visualRect(list.model()->index(row, 0)).center(); };
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(0));
  QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ShiftModifier, at(2));
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{0, 1, 2}));
  // The first click of a double-click selects the entry alone.
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at(3));
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at(3));
  EXPECT_EQ(doubleClicks, 1);
  EXPECT_EQ(selectedAtDoubleClick, std::vector<std::int16_t>{3});
  // A new listing has no selection.
  ASSERT_FALSE(list.setSpec(temp.str() + "/*"));
  EXPECT_TRUE(list.selectedRowNumbers().empty());
}

}  // namespace
}  // namespace quandor::qtui
