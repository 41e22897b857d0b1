// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ReadableText.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>
#include <QWidget>

namespace quandor::qtui {
namespace {

// The text colour for the background the widget has now.
QColor TextColourFor(const QWidget& widget) {
  const QColor background = widget.palette().color(QPalette::Window);
  if (background.lightness() >= 128) return QColor(Qt::black);
  const QWidget* parent = widget.parentWidget();
  return (parent ? parent->palette() : QApplication::palette()).color(QPalette::WindowText);
}

class TextColourKeeper : public QObject {
 public:
  explicit TextColourKeeper(QWidget* widget) : QObject(widget), widget_(widget) {
    widget->installEventFilter(this);
    Apply();
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == widget_ && event->type() == QEvent::PaletteChange) Apply();
    return false;
  }

 private:
  void Apply() {
    const QColor colour = TextColourFor(*widget_);
    if (widget_->palette().color(QPalette::WindowText) == colour) return;
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget_->setPalette(palette);
  }

  QWidget* widget_;
};

}  // namespace

void KeepBlackTextReadable(QWidget* widget) { new TextColourKeeper(widget); }

}  // namespace quandor::qtui
