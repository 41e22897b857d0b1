#include <gtest/gtest.h>

#include <QTest>

#include "toolkit/ChosenList.h"

namespace quandor {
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

TEST_F(ChosenListTest, AddsBySortedMergeWithoutRegardToCase) {
  list.add({"/d/b", "/d/D"});
  list.add({"/d/a", "/d/c", "/d/B"});
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"/d/a", "/d/B", "/d/b", "/d/c", "/d/D"}));
  EXPECT_EQ(list.model()->rowCount(), 5);
  EXPECT_EQ(list.model()->index(1, 0).data().toString(), QStringLiteral("/d/B"));
}

TEST_F(ChosenListTest, ClickShiftClickAndCtrlClickSelect) {
  list.add({"a", "b", "c", "d", "e"});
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
  list.add({"b", "d", "f"});
  list.setRowSelected(1, true);  // "d"
  list.add({"a", "c", "e"});
  EXPECT_EQ(list.selectedRowNumbers(), std::vector<std::int16_t>{3});
  list.setRowSelected(5, true);  // "f"
  list.removeRows({0, 2});       // "a" and "c"
  EXPECT_EQ(list.entries(), (std::vector<std::string>{"b", "d", "e", "f"}));
  EXPECT_EQ(list.selectedRowNumbers(), (std::vector<std::int16_t>{1, 3}));
  list.clearEntries();
  EXPECT_EQ(list.count(), 0);
}

TEST_F(ChosenListTest, DoubleClickRunsTheCallbackWithTheEntrySelectedAlone) {
  list.add({"a", "b", "c"});
  list.setRowSelected(0, true);
  std::vector<std::int16_t> selected;
  list.onDblClick = [&] { selected = list.selectedRowNumbers(); };
  Click(2);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, At(2));
  EXPECT_EQ(selected, std::vector<std::int16_t>{2});
}

}  // namespace
}  // namespace quandor
