#pragma once
// SPDX-License-Identifier: MIT
// A one-line text box with the key-down and character events of a Windows text box: each key
// is offered first as a key code (Enter 13, letters their capital, F1 112 ... F12 123) and
// then, when it types a character, as that character's code (Enter 13). A handler that sets
// the code to 0 consumes the key.
#include <QLineEdit>
#include <functional>

namespace quandor::qtui {

class PatternBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

  std::function<void(int& KeyCode, int Shift)> onKeyDown;
  std::function<void(int& KeyAscii)> onKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace quandor::qtui
