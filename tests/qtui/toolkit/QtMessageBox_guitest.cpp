#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/MessageBox.h"
#include "qtui/toolkit/QtMessageBox.h"

namespace quandor {
namespace {

// Shows a box and, once it is up, runs `act` on it; gives the box's answer.
int ShowAndAct(int style, const std::function<void(QMessageBox&)>& act) {
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    act(*box);
  });
  QtMessageBox service;
  return service.Show("プログラムを終了します\rよろしいですか？", style, "ファイルノルバス");
}

QPushButton* ButtonLabelled(QMessageBox& box, const QString& text) {
  for (QAbstractButton* button : box.buttons()) {
    if (button->text() == text) return qobject_cast<QPushButton*>(button);
  }
  return nullptr;
}

// Esc and the close request leave a Yes/No box open; only its buttons answer it.
TEST(QtMessageBox, EscAndCloseDoNotAnswerAYesNoBox) {
  for (int style :
       {mb::kIconQuestion + mb::kYesNo, mb::kIconQuestion + mb::kYesNo + mb::kDefaultButton2}) {
    bool stillOpen = false;
    const int answer = ShowAndAct(style, [&](QMessageBox& box) {
      QTest::keyClick(&box, Qt::Key_Escape);
      box.close();
      stillOpen = box.isVisible();
      ButtonLabelled(box, QStringLiteral("はい(&Y)"))->click();
    });
    EXPECT_TRUE(stillOpen) << style;
    EXPECT_EQ(answer, mb::kAnswerYes) << style;
  }
}

TEST(QtMessageBox, YesNoAnswersByItsButtonsAndDefault) {
  EXPECT_EQ(ShowAndAct(mb::kIconQuestion + mb::kYesNo + mb::kDefaultButton2,
                       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
            mb::kAnswerNo);
  EXPECT_EQ(ShowAndAct(mb::kIconQuestion + mb::kYesNo,
                       [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); }),
            mb::kAnswerYes);
  EXPECT_EQ(ShowAndAct(mb::kIconQuestion + mb::kYesNo,
                       [](QMessageBox& box) {
                         ButtonLabelled(box, QStringLiteral("いいえ(&N)"))->click();
                       }),
            mb::kAnswerNo);
}

// An OK box still closes on Esc, as on Windows.
TEST(QtMessageBox, EscClosesAnOkBox) {
  EXPECT_EQ(
      ShowAndAct(mb::kIconError, [](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }),
      mb::kAnswerOk);
}

}  // namespace
}  // namespace quandor
