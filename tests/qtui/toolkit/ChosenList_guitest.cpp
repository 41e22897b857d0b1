// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <filesystem>

#include "qtui/support/GuiDragDrop.h"
#include "qtui/toolkit/ChosenList.h"
#include "support/TempDir.h"

namespace quandor::qtui {
namespace {

class ChosenListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    list.resize(300, 400);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
  }
  QPoint At(int row) { return list.visualRect(list.model()->index(row, 0)).center(); }
  void Click(int row, Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, At(row));
  }
  ChosenList list;
};

// A drop from a file manager: the local files in their order, as full paths; the folder, the
// web address and the file that is gone are left out. A drop is always taken as a copy.
TEST_F(ChosenListTest, ADropOffersItsLocalFilesAsACopy) {
  test::TempDir temp;
  const std::string b = temp.Write("b.txt"), a = temp.Write("with space/a.txt");
  std::filesystem::create_directory(temp.path() / "folder");
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(b)),
                QUrl::fromLocalFile(QString::fromStdString(temp.str() + "/folder")),
                QUrl(QStringLiteral("https://example.org/c.txt")),
                QUrl::fromLocalFile(QString::fromStdString(temp.str() + "/gone.txt")),
                QUrl::fromLocalFile(QString::fromStdString(a))});
  std::vector<std::vector<std::string>> offered;
  list.onFilesDropped = [&](const std::vector<std::string>& files) { offered.push_back(files); };

  EXPECT_EQ(test::DragAndDrop(*list.viewport(), data, Qt::CopyAction | Qt::MoveAction),
            Qt::CopyAction);
  EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{b, a}}));

  // Only a move offered, or no local file: nothing is offered on.
  EXPECT_EQ(test::DragAndDrop(*list.viewport(), data, Qt::MoveAction), Qt::IgnoreAction);
  QMimeData web;
  web.setUrls({QUrl(QStringLiteral("https://example.org/c.txt"))});
  test::DragAndDrop(*list.viewport(), web, Qt::CopyAction);
  QMimeData text;
  text.setText(QStringLiteral("/etc/hostname"));
  EXPECT_EQ(test::DragAndDrop(*list.viewport(), text, Qt::CopyAction), Qt::IgnoreAction);
  EXPECT_EQ(offered.size(), 1u);
}

// A file manager sends the name's bytes percent-encoded: a name that is not UTF-8 is offered
// as those bytes, never as a lookalike with U+FFFD in its place.
TEST_F(ChosenListTest, ADroppedNameThatIsNotUtf8IsTheFileNamed) {
  test::TempDir temp;
  const std::string odd = temp.Write("bad\xff.txt"), lookalike = temp.Write("bad\uFFFD.txt");
  const std::string alone = temp.Write("sub/\xfe\xfe.txt");
  QMimeData data;
  data.setData("text/uri-list",
               QByteArray::fromStdString("file://" + temp.str() + "/bad%FF.txt\r\nfile://" +
                                         temp.str() + "/sub/%FE%FE.txt\r\n"));
  std::vector<std::vector<std::string>> offered;
  list.onFilesDropped = [&](const std::vector<std::string>& files) { offered.push_back(files); };
  EXPECT_EQ(test::DragAndDrop(*list.viewport(), data, Qt::CopyAction), Qt::CopyAction);
  EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{odd, alone}}));
  EXPECT_NE(odd, lookalike);
}

// Another machine's file is left out even where this machine has a file at that path; a file
// written with "." or ".." in its path is offered once, in the form the folder list gives it.
TEST_F(ChosenListTest, ADropOffersOnlyThisMachinesFilesEachInOneForm) {
  test::TempDir temp;
  const std::string f = temp.Write("f.txt"), g = temp.Write("sub/g.txt");
  QMimeData data;
  data.setData("text/uri-list",
               QByteArray::fromStdString("file://otherhost" + f + "\r\nfile://localhost" + g +
                                         "\r\nfile://" + temp.str() + "/./f.txt\r\nfile://" +
                                         temp.str() + "/sub/../f.txt\r\n"));
  std::vector<std::vector<std::string>> offered;
  list.onFilesDropped = [&](const std::vector<std::string>& files) { offered.push_back(files); };
  EXPECT_EQ(test::DragAndDrop(*list.viewport(), data, Qt::CopyAction), Qt::CopyAction);
  EXPECT_EQ(offered, (std::vector<std::vector<std::string>>{{g, f, f}}));
}

TEST_F(ChosenListTest, AddsBySortedMergeWithoutRegardToCase) {
  list.add({{"/d/b", "/d/D"}});
  list.add({{"/d/a", "/d/c", "/d/B"}});
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"/d/a", "/d/B", "/d/b", "/d/c", "/d/D"}));
  EXPECT_EQ(list.model()->rowCount(), 5);
  EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("/d/B"));
}

TEST_F(ChosenListTest, ClickShiftClickAndCtrlClickSelect) {
  list.add({{"a", "b", "c", "d", "e"}});
  Click(1);
  EXPECT_EQ(list.selectedRowNumbers(), std::vector<std::int16_t>{1});
  Click(3, Qt::ShiftModifier);
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{1, 2, 3}));
  Click(2, Qt::ControlModifier);
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{1, 3}));
  Click(4, Qt::ControlModifier);
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{1, 3, 4}));
  Click(0);
  EXPECT_EQ(list.selectedRowNumbers(), std::vector<std::int16_t>{0});
}

TEST_F(ChosenListTest, MarksFollowTheirEntriesThroughAddsAndRemovals) {
  list.add({{"b", "d", "f"}});
  list.setRowSelected(1, true);  // "d"
  list.add({{"a", "c", "e"}});
  EXPECT_EQ(list.selectedRowNumbers(), std::vector<std::int16_t>{3});
  list.setRowSelected(5, true);  // "f"
  list.removeRows({0, 2});       // "a" and "c"
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"b", "d", "e", "f"}));
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{1, 3}));
  list.clearEntries();
  EXPECT_EQ(list.count(), 0);
}

TEST_F(ChosenListTest, DoubleClickRunsTheCallbackWithTheEntrySelectedAlone) {
  list.add({{"a", "b", "c"}});
  list.setRowSelected(0, true);
  std::vector<std::int16_t> selected;
  list.onDblClick = [&] { selected = list.selectedRowNumbers(); };
  Click(2);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(2));
  EXPECT_EQ(selected, std::vector<std::int16_t>{2});
}

}  // namespace
}  // namespace quandor::qtui
