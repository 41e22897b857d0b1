// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "qtui/support/GuiKeyCounter.h"
#include "qtui/toolkit/KeyPreview.h"

namespace quandor::qtui {
namespace {

void Send(QWidget* to, Qt::Key key, quint64 timestamp) {
  QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
  event.setTimestamp(timestamp);
  QApplication::sendEvent(to, &event);
}

TEST(KeyPreview, OffersEachFunctionKeyOnceAndConsumesItWhenAsked) {
  QWidget window;
  auto* button = new QPushButton("b", &window);
  QWidget other;
  std::vector<int> seen;
  bool consume = false;
  KeyPreview preview(&window, [&](int& code, int) {
    seen.push_back(code);
    if (consume) code = 0;
  });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  button->setFocus();

  QTest::keyClick(button, Qt::Key_F3);
  QTest::keyClick(button, Qt::Key_A);   // not a function key: never offered
  QTest::keyClick(&other, Qt::Key_F4);  // another window's key
  EXPECT_EQ(seen, (std::vector<int>{114}));

  // Ignored by the control, the same key press goes on to the window, where a modal box may
  // have left no focus widget: it is not offered a second time.
  seen.clear();
  Send(button, Qt::Key_F12, 4711);
  button->clearFocus();
  Send(&window, Qt::Key_F12, 4711);
  EXPECT_EQ(seen, (std::vector<int>{123}));

  // A key the handler consumes never reaches the control; one it leaves does.
  button->setFocus();
  test::FunctionKeyCounter arrivals;
  button->installEventFilter(&arrivals);
  Send(button, Qt::Key_F2, 4712);
  consume = true;
  Send(button, Qt::Key_F1, 4713);
  EXPECT_EQ(seen, (std::vector<int>{123, 113, 112}));
  EXPECT_EQ(arrivals.presses, 1);
  button->removeEventFilter(&arrivals);
}

}  // namespace
}  // namespace quandor::qtui
