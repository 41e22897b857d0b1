// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QTest>

#include "qtui/toolkit/PatternBox.h"

namespace quandor::qtui {
namespace {

TEST(PatternBoxTest, OffersKeyCodesThenCharactersAndAConsumedKeyGoesNoFurther) {
  PatternBox box;
  box.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
  box.setFocus();
  std::vector<std::pair<int, int>> keys;
  std::vector<int> characters;
  box.onKeyDown = [&](int& key, int shift) {
    keys.emplace_back(key, shift);
    if (key == 'X') key = 0;
  };
  box.onKeyPress = [&](int& character) {
    characters.push_back(character);
    if (character == 'q') character = 0;
  };
  QTest::keyClick(&box, 'A', Qt::ShiftModifier);
  QTest::keyClick(&box, Qt::Key_X);  // consumed as a key: no character follows
  QTest::keyClick(&box, Qt::Key_Q);  // consumed as a character
  QTest::keyClick(&box, Qt::Key_F5);
  QTest::keyClick(&box, Qt::Key_Return);
  EXPECT_EQ(keys,
            (std::vector<std::pair<int, int>>{{'A', 1}, {'X', 0}, {'Q', 0}, {116, 0}, {13, 0}}));
  EXPECT_EQ(characters, (std::vector<int>{'A', 'q', 13}));
  EXPECT_EQ(box.text(), QStringLiteral("A"));
}

}  // namespace
}  // namespace quandor::qtui
