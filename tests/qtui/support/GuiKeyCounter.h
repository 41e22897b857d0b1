#pragma once
// SPDX-License-Identifier: MIT
// Counts the function-key presses (F1..F12) that reach the widget it is installed on.
#include <QEvent>
#include <QKeyEvent>
#include <QObject>

namespace quandor::test {

class FunctionKeyCounter : public QObject {
 public:
  int presses = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(e)->key();
      if (key >= Qt::Key_F1 && key <= Qt::Key_F12) ++presses;
    }
    return false;
  }
};

}  // namespace quandor::test
