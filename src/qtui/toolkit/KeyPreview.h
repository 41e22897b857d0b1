#pragma once
// SPDX-License-Identifier: MIT
// A window's key preview: the window's key-down handling sees F1..F12 before the control
// that has the focus, whichever of the window's controls that is. The handler receives the
// Win32 key code (F1 = 112 .. F12 = 123) and the shift state; setting the code to 0 consumes
// the key, so the focused control never sees it. Alt+F4 is the system's close: it closes the
// window (the main window then asks first), and the handler never sees it. A window without
// key-down handling of its own passes no handler and gets only the close.
// Each press acts once: the presses the window system announces (their spontaneous
// ShortcutOverride) are counted, so the copy the accessibility bridge delivers after a screen
// reader's keystroke listener lets a key go acts only for a press not acted on yet.
#include <QObject>
#include <functional>

class QEvent;
class QWidget;

namespace quandor::qtui {

class KeyPreview : public QObject {
 public:
  using Handler = std::function<void(int& keyCode, int shift)>;
  KeyPreview(QWidget* window, Handler handler);
  ~KeyPreview() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  Handler handler_;
  quint64 lastTimestamp_ = 0;
  int lastCode_ = 0;
  int comingPresses_ = 0;  // presses the window system announced that have not come yet
  const QEvent* travelling_ = nullptr;  // the last press from the window system, compared only
};

}  // namespace quandor::qtui
