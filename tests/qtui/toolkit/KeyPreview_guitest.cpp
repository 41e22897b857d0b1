// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>
#include <QWindow>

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

// With a screen reader listening to the keys, the accessibility bridge takes each key press
// from the window system away, before the window's key preview sees it or after, hands it to
// the reader and, when the reader leaves it, delivers a copy of it: from inside the program,
// without a time stamp, at times twice. Here the bridge is a filter that holds the presses
// back (installed after the key preview, it sees them first).
class HoldingBridge : public QObject {
 public:
  int held = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !event->spontaneous()) return false;
    ++held;
    return true;
  }
};

TEST(KeyPreview, EachPressActsOnceWhateverCopiesTheScreenReaderBridgeDelivers) {
  QWidget window;
  auto* button = new QPushButton("b", &window);
  std::vector<int> seen;
  KeyPreview preview(&window, [&](int& code, int) { seen.push_back(code); });
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  button->setFocus();
  test::FunctionKeyCounter arrivals;
  button->installEventFilter(&arrivals);
  const auto deliverAgain = [&](Qt::Key key) {
    QKeyEvent copy(QEvent::KeyPress, key, Qt::NoModifier, 0, 0, 0);
    QApplication::sendEvent(button, &copy);
  };

  // Presses come through the window as the window system gives them (to the focused button).
  QWindow* system = window.windowHandle();
  // The bridge after the window: the press acts, its copy goes to the control alone.
  QTest::keyPress(system, Qt::Key_F3);
  deliverAgain(Qt::Key_F3);
  EXPECT_EQ(seen, (std::vector<int>{114}));
  EXPECT_EQ(arrivals.presses, 2);

  // The bridge before the window: the first copy of each press acts, a second one does not.
  HoldingBridge bridge;
  qApp->installEventFilter(&bridge);
  QTest::keyPress(system, Qt::Key_F3);
  deliverAgain(Qt::Key_F3);
  deliverAgain(Qt::Key_F3);
  QTest::keyPress(system, Qt::Key_F4);
  deliverAgain(Qt::Key_F4);
  // A second copy that comes when a closed box has left the window without a focused control
  // goes to the window itself, and does not act either.
  button->clearFocus();
  QKeyEvent late(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier, 0, 0, 0);
  QApplication::sendEvent(&window, &late);
  button->setFocus();
  qApp->removeEventFilter(&bridge);
  EXPECT_EQ(bridge.held, 2);
  EXPECT_EQ(seen, (std::vector<int>{114, 114, 115}));
  EXPECT_EQ(arrivals.presses, 5);
  button->removeEventFilter(&arrivals);
}

}  // namespace
}  // namespace quandor::qtui
