// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QScreen>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/MessageBox.h"
#include "common/ScreenText.h"
#include "qtui/toolkit/AppIcon.h"
#include "qtui/toolkit/QtMessageBox.h"

namespace quandor::qtui {
namespace {

// Shows a box over a window on screen and, once the box is up, runs `act` on it; gives the
// box's answer.
int ShowAndAct(int style, const std::function<void(QMessageBox&)>& act) {
  QWidget window;
  window.show();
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

// Every box carries the program's icon, questions and information alike.
TEST(QtMessageBox, EveryBoxCarriesTheProgramsIcon) {
  const QImage icon = AppIconPixmap().toImage();
  for (int style : {mb::kIconInformation, mb::kIconError, mb::kIconQuestion + mb::kYesNo, 0}) {
    bool same = false;
    ShowAndAct(style, [&](QMessageBox& box) {
      same = box.windowIcon().pixmap(icon.size()).toImage() == icon;
      box.buttons().front()->click();
    });
    EXPECT_TRUE(same) << style;
  }
}

// At the start, an OK box asked for before the main window is on screen waits for it and is
// then shown over it, owned by it; its answer is OK at once.
TEST(QtMessageBox, AnOkBoxBeforeTheFirstWindowIsShownOverItOnceItIsOnScreen) {
  for (QWidget* widget : QApplication::topLevelWidgets()) ASSERT_FALSE(widget->isVisible());
  QWidget window;
  bool found = false, windowWasOnScreen = false;
  QWidget* owner = nullptr;
  QString text;
  QTimer poll;  // answers the box whenever it comes up, and notes over what
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || found) return;
    found = true;
    owner = box->parentWidget();
    windowWasOnScreen = window.isVisible();
    text = box->text();
    box->buttons().front()->click();
  });
  poll.start(5);

  QtMessageBox service;
  EXPECT_EQ(
      service.Show("表示できるファイルは 32,767 個までです\r1 個のファイルは表示されていません",
                   mb::kIconInformation, "ファイルノルバス"),
      mb::kAnswerOk);
  EXPECT_FALSE(found);
  window.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return found; }, 5000));
  EXPECT_EQ(owner, &window);
  EXPECT_TRUE(windowWasOnScreen);
  EXPECT_EQ(
      text,
      QStringLiteral("表示できるファイルは 32,767 個までです\n1 個のファイルは表示されていません"));
}


// A megabyte binding that cannot be reached: the box fits the screen with its button, shows
// the beginning and the end of the text, and Ctrl+C in it copies the whole text.
TEST(QtMessageBox, AVeryLongTextFitsTheScreenAndCtrlCCopiesItWhole) {
  std::string value = "/";
  while (value.size() < (1u << 20)) value += "folder_with_a_rather_long_name/";
  value += "*.*";
  const std::string text = "ファンクションキーに割り付けられた場所に移動できません\r" + value;
  QWidget window;
  window.show();
  QRect box, button, screen;
  QString shown, copied;
  QTimer::singleShot(0, [&] {
    auto* open = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(open, nullptr);
    box = open->frameGeometry();
    QAbstractButton* ok = open->buttons().value(0);
    ASSERT_NE(ok, nullptr);
    button = QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size());
    screen = open->screen()->availableGeometry();
    shown = open->text();
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(open, Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    QTest::keyClick(open, Qt::Key_Return);
  });
  QtMessageBox service;
  EXPECT_EQ(service.Show(text, mb::kIconError, "ファイルノルバス"), mb::kAnswerOk);
  EXPECT_TRUE(screen.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x"
                                    << box.height();
  EXPECT_TRUE(screen.contains(button));
  EXPECT_LT(shown.size(), 20'000);
  EXPECT_TRUE(QString(shown).remove(QLatin1Char('\n')).startsWith(
      QStringLiteral("ファンクションキーに割り付けられた場所に移動できません/folder")));
  EXPECT_TRUE(shown.contains(QStringLiteral("\n…\n")));
  EXPECT_TRUE(shown.endsWith(QStringLiteral("*.*")));
  EXPECT_EQ(copied.toStdString(), CopiedBoxText("ファイルノルバス", text, {"OK"}));
}

}  // namespace
}  // namespace quandor::qtui
