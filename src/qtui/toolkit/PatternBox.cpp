// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PatternBox.h"

#include <QKeyEvent>

#include "common/KeyCodes.h"
#include "qtui/toolkit/KeyCodes.h"

namespace quandor::qtui {

void PatternBox::keyPressEvent(QKeyEvent* event) {
  int keyCode = KeyCodeOf(event->key());
  if (keyCode != 0 && onKeyDown) {
    onKeyDown(keyCode, ShiftOf(event->modifiers()));
    if (keyCode == 0) {
      event->accept();
      return;
    }
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QString text = event->text();
  int character = enter ? kKeyEnter : (text.size() == 1 ? text.at(0).unicode() : 0);
  if (character != 0 && onKeyPress) {
    onKeyPress(character);
    if (character == 0) {
      event->accept();
      return;
    }
  }
  QLineEdit::keyPressEvent(event);
}

}  // namespace quandor::qtui
