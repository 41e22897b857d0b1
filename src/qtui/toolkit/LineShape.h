#pragma once
// SPDX-License-Identifier: MIT
// A straight line drawn on a window's client area between two points, like a drawn line
// control: it takes no input and no focus.
#include <QColor>
#include <QPoint>
#include <QWidget>

namespace quandor::qtui {

class LineShape : public QWidget {
 public:
  explicit LineShape(QWidget* parent);

  // End points in pixels of the parent's client area, and the pen width in pixels.
  void SetEnds(QPoint from, QPoint to);
  void SetColor(const QColor& color);
  void SetPenWidth(int width);

  QPoint From() const { return from_; }
  QPoint To() const { return to_; }
  QColor Color() const { return color_; }
  int PenWidth() const { return penWidth_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Place();

  QPoint from_;
  QPoint to_;
  QColor color_{Qt::black};
  int penWidth_ = 1;
};

}  // namespace quandor::qtui
