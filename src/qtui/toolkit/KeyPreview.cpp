// SPDX-License-Identifier: MIT
#include "qtui/toolkit/KeyPreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "functionkeys/FunctionKeyUse.h"

namespace quandor::qtui {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
  qApp->installEventFilter(this);
}

KeyPreview::~KeyPreview() { qApp->removeEventFilter(this); }

int KeyPreview::FunctionKeyCode(int qtKey) {
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return 112 + (qtKey - Qt::Key_F1);
  return 0;
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::KeyPress && type != QEvent::ShortcutOverride) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (!widget || widget->window() != window_) return false;
  // A key the focused control ignores travels on to its parents; look at it only once.
  QWidget* focus = QApplication::focusWidget();
  if (widget != (focus ? focus : window_)) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  const int code = FunctionKeyCode(key->key());
  if (code == 0) return false;
  int shift = 0;
  if (key->modifiers() & Qt::ShiftModifier) shift |= kShiftMask;
  if (key->modifiers() & Qt::ControlModifier) shift |= kCtrlMask;
  if (key->modifiers() & Qt::AltModifier) shift |= kAltMask;
  if (type == QEvent::ShortcutOverride) {
    // Let the key come as a key press, where the window looks at it first.
    key->accept();
    return true;
  }
  // A key the window let through goes on to the control and, ignored there, on to its
  // parents, at times as a copy; the window must not see that same key press again.
  if (key->timestamp() != 0 && key->timestamp() == lastTimestamp_ && code == lastCode_) {
    return false;
  }
  // With a screen reader listening to the keys, the accessibility bridge holds back each key
  // press the window lets through, hands it to the reader and, when the reader does not take
  // it, delivers it again as a copy: posted from inside the program, without a time stamp, the
  // rest of it the same. The window saw that press already; the copy goes to the control.
  const PressSeen press{key->key(), key->modifiers(), key->nativeScanCode(),
                        key->nativeVirtualKey(), key->nativeModifiers(), key->isAutoRepeat()};
  if (!event->spontaneous() && key->timestamp() == 0 && letThrough_ && *letThrough_ == press) {
    letThrough_.reset();
    return false;
  }
  letThrough_.reset();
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
  if (keyCode != 0 && event->spontaneous()) letThrough_ = press;
  return keyCode == 0;
}

}  // namespace quandor::qtui
