// SPDX-License-Identifier: MIT
#include "qtui/toolkit/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "functionkeys/FunctionKeyUse.h"
#include "qtui/toolkit/KeyCodes.h"

namespace quandor::qtui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  // A key the focused control ignores travels on to its parents; look at it only once. A press
  // from the window system stays one on its way, though only its first receiver sees it so.
  if (type == QEvent::KeyPress && event->spontaneous()) travelling_ = event;
  const bool fromSystem = event->spontaneous() || event == travelling_;
  QWidget* focus = QApplication::focusWidget();
  if (widget != (focus ? focus : window_)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = KeyCodeOf(key->key());
  if (code < kKeyF1 || code > kKeyF12) return false;
  const int shift = ShiftOf(key->modifiers());
  if (type == QEvent::ShortcutOverride) {
    // Let the key come as a key press, where the window looks at it first. A press from the
    // window system announces itself so before anything can hold the press back.
    if (event->spontaneous()) ++comingPresses_;
    key->accept();
    return true;
  }
  // A key the window let through goes on to the control and, ignored there, on to its
  // parents, at times as a copy; the window must not see that same key press again.
  if (key->timestamp() != 0 && key->timestamp() == lastTimestamp_ && code == lastCode_) {
    return false;
  }
  // With a screen reader listening to the keys, the accessibility bridge takes each press
  // from the window system away (before the window sees it or after), hands it to the reader
  // and, when the reader leaves it, delivers a copy: from inside the program, without a time
  // stamp, to the control that had the focus (or, with none, to the window). The window acts
  // on such a copy only for a press the window system announced and the window has not acted
  // on yet; any other copy goes on alone.
  if (fromSystem) {
    if (comingPresses_ > 0) --comingPresses_;
  } else if (key->timestamp() == 0) {
    if (comingPresses_ == 0) return false;
    --comingPresses_;
  }
  lastTimestamp_ = key->timestamp();
  lastCode_ = code;
  int keyCode = code;
  if (UseOfFunctionKey(code, shift) == FunctionKeyUse::SystemClose) {
    // The system's close, which a window manager gives before the key reaches the program
    // and Windows gives after it; where nothing gives it, the window closes here.
    window_->close();
    return true;
  }
  if (handler_) handler_(keyCode, shift);
  return keyCode == 0;
}

}  // namespace quandor::qtui
