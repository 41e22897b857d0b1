// SPDX-License-Identifier: MIT
// Texts of any length in boxes and tips: broken into rows that fit the room's width, cut in the
// middle when the rows are more than its lines; what Ctrl+C copies from a box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ScreenText.h"
#include "platform/Utf8.h"

namespace quandor {
namespace {

std::vector<std::string> SplitRows(const std::string& text) {
  std::vector<std::string> rows(1);
  for (char c : text) {
    if (c == '\r') {
      rows.emplace_back();
    } else {
      rows.back() += c;
    }
  }
  return rows;
}

// Columns of the test texts: ASCII takes one, the hiragana "あ" (3 bytes) two.
int TestColumns(const std::string& row) {
  int columns = 0;
  for (std::size_t i = 0; i < row.size();) {
    if (static_cast<unsigned char>(row[i]) < 0x80) {
      ++columns, ++i;
    } else {
      columns += 2, i += 3;
    }
  }
  return columns;
}

std::string WithoutRowBreaks(std::string text) {
  std::erase(text, '\r');
  return text;
}

TEST(FitText, ATextThatFitsComesBackAsItIs) {
  for (const std::string& text : {std::string(""), std::string("短い\rtext"),
                                 std::string(30, 'x'), std::string("a\r\nb\nc")}) {
    EXPECT_EQ(FitText(text, {30, 5}), text);
  }
}

TEST(FitText, ALongLineIsBrokenAfterASeparatorOrWhereTheRowIsFull) {
  const std::string path =
      "C:\\" + std::string(20, 'a') + "\\" + std::string(50, 'b') + "\\the_files_name.txt";
  const std::string fitted = FitText(path, {30, 10});
  EXPECT_EQ(WithoutRowBreaks(fitted), path);  // nothing cut, nothing changed
  const std::vector<std::string> rows = SplitRows(fitted);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], "C:\\" + std::string(20, 'a') + "\\");  // after the "\" past half the row
  EXPECT_EQ(rows[1], std::string(30, 'b'));                   // no separator: where it is full
  EXPECT_EQ(rows[2], std::string(20, 'b') + "\\");
  EXPECT_EQ(rows[3], "the_files_name.txt");
  // A separator early in a row is not taken: the row would stay less than half full.
  EXPECT_EQ(SplitRows(FitText("ab\\" + std::string(40, 'z'), {30, 10}))[0],
            "ab\\" + std::string(27, 'z'));
  // Full-width characters take two columns and are never split.
  std::string hiragana;
  for (int i = 0; i < 30; ++i) hiragana += "あ";
  const std::vector<std::string> wide = SplitRows(FitText(hiragana, {20, 10}));
  ASSERT_EQ(wide.size(), 3u);
  for (const std::string& row : wide) {
    EXPECT_EQ(TestColumns(row), 20) << row;
    EXPECT_TRUE(IsValidUtf8(row));
  }
}

TEST(FitText, TooManyRowsAreCutInTheMiddleWithAnEllipsis) {
  // A megabyte binding in a box: the beginning and the end, the middle left out.
  std::string value = "C:\\start\\";
  while (value.size() < (1u << 20)) value += "folder_with_a_rather_long_name\\";
  value += "end.txt";
  const std::string text = "ファンクションキーに割り付けられた場所に移動できません\r" + value;
  const TextRoom room{80, 20};
  const std::string fitted = FitText(text, room);
  const std::vector<std::string> rows = SplitRows(fitted);
  ASSERT_EQ(rows.size(), 20u);
  for (const std::string& row : rows) EXPECT_LE(TestColumns(row), 80) << row;
  // Nine rows from the beginning, the mark, ten rows from the end.
  EXPECT_EQ(rows[0], "ファンクションキーに割り付けられた場所に移動できません");
  EXPECT_EQ(rows[1].substr(0, 9), "C:\\start\\");
  EXPECT_EQ(rows[9], "…");
  EXPECT_EQ(rows[19].substr(rows[19].size() - 7), "end.txt");
  std::string head, tail;
  for (int r = 0; r < 9; ++r) head += rows[static_cast<std::size_t>(r)];
  for (int r = 10; r < 20; ++r) tail += rows[static_cast<std::size_t>(r)];
  const std::string whole = WithoutRowBreaks(text);
  EXPECT_EQ(whole.substr(0, head.size()), head);
  EXPECT_EQ(whole.substr(whole.size() - tail.size()), tail);
  // Many short lines are cut the same way.
  std::string many;
  for (int i = 0; i < 100; ++i) many += "line " + std::to_string(i) + "\r";
  const std::vector<std::string> cut = SplitRows(FitText(many, {40, 7}));
  EXPECT_EQ(cut, (std::vector<std::string>{"line 0", "line 1", "line 2", "…", "line 98", "line 99",
                                           ""}));
}

// A quarter of the screen's width, never less than 60 columns; half the height left.
TEST(BoxRoom, AQuarterOfTheWidthAndHalfTheHeightLeft) {
  const struct {
    int width, height, digit, line, reserved;
    int columns, lines;
  } cases[] = {
      {1920, 1080, 7, 16, 120, 68, 30},
      {3840, 2160, 14, 32, 240, 68, 30},  // the same screen at 200 %
      {800, 600, 7, 16, 120, 60, 15},     // a small screen: the messages stay on their rows
      {640, 200, 7, 16, 150, 60, 3},      // never fewer than three lines
  };
  for (const auto& c : cases) {
    const TextRoom room = BoxRoom(c.width, c.height, c.digit, c.line, c.reserved);
    EXPECT_EQ(room.columns, c.columns) << c.width << "x" << c.height;
    EXPECT_EQ(room.lines, c.lines) << c.width << "x" << c.height;
  }
}

TEST(CopiedBoxText, TitleWholeTextAndButtonsBetweenRulesAsWindowsCopiesThem) {
  EXPECT_EQ(CopiedBoxText("ファイルノルバス", "プログラムを終了します\rよろしいですか？",
                          {"はい(&Y)", "いいえ(&N)"}),
            "---------------------------\r\n"
            "ファイルノルバス\r\n"
            "---------------------------\r\n"
            "プログラムを終了します\r\nよろしいですか？\r\n"
            "---------------------------\r\n"
            "はい(Y)   いいえ(N)   \r\n"
            "---------------------------\r\n");
  const std::string value(1 << 20, 'x');
  const std::string copied = CopiedBoxText("t", value, {"OK"});
  EXPECT_NE(copied.find(value), std::string::npos);
}

}  // namespace
}  // namespace quandor
