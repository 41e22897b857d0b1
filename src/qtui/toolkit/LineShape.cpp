// SPDX-License-Identifier: MIT
#include "qtui/toolkit/LineShape.h"

#include <QPainter>

namespace quandor::qtui {

LineShape::LineShape(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void LineShape::SetEnds(QPoint from, QPoint to) {
  from_ = from;
  to_ = to;
  Place();
}

void LineShape::SetColor(const QColor& color) {
  color_ = color;
  update();
}

void LineShape::SetPenWidth(int width) {
  penWidth_ = width;
  Place();
}

void LineShape::Place() {
  const QRect box = QRect(from_, to_).normalized().adjusted(0, 0, penWidth_ - 1, penWidth_ - 1);
  setGeometry(box);
  update();
}

void LineShape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::NoPen);
  painter.setBrush(color_);
  const QPoint origin = geometry().topLeft();
  const QPoint a = from_ - origin;
  const QPoint b = to_ - origin;
  if (a.y() == b.y() || a.x() == b.x()) {
    painter.drawRect(QRect(a, b).normalized().adjusted(0, 0, penWidth_ - 1, penWidth_ - 1));
  } else {
    painter.setPen(QPen(color_, penWidth_));
    painter.drawLine(a, b);
  }
}

}  // namespace quandor::qtui
