// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PatternBox.h"

#include <QKeyEvent>

namespace quandor::qtui {

int PatternBox::KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) return 13;
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return 112 + (key - Qt::Key_F1);
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) return key;
  switch (key) {
    case Qt::Key_Backspace:
      return 8;
    case Qt::Key_Tab:
      return 9;
    case Qt::Key_Escape:
      return 27;
    case Qt::Key_Space:
      return 32;
    case Qt::Key_Left:
      return 37;
    case Qt::Key_Up:
      return 38;
    case Qt::Key_Right:
      return 39;
    case Qt::Key_Down:
      return 40;
    case Qt::Key_Delete:
      return 46;
    default:
      return 0;
  }
}

int PatternBox::ShiftOf(const QKeyEvent& event) {
  const Qt::KeyboardModifiers mods = event.modifiers();
  return ((mods & Qt::ShiftModifier) ? 1 : 0) | ((mods & Qt::ControlModifier) ? 2 : 0) |
         ((mods & Qt::AltModifier) ? 4 : 0);
}

void PatternBox::keyPressEvent(QKeyEvent* event) {
  int keyCode = KeyCodeOf(*event);
  if (keyCode != 0 && onKeyDown) {
    onKeyDown(keyCode, ShiftOf(*event));
    if (keyCode == 0) {
      event->accept();
      return;
    }
  }
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const QString text = event->text();
  int character = enter ? 13 : (text.size() == 1 ? text.at(0).unicode() : 0);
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
