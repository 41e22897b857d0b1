#include "toolkit/AppIcon.h"

#include <QImage>
#include <QPainter>

namespace quandor {
namespace {

// Colours of the standard 16-colour palette that the picture uses.
const QColor kBlack(0, 0, 0);
const QColor kDarkRed(128, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kDarkGrey(128, 128, 128);
const QColor kGrey(192, 192, 192);
const QColor kWhite(255, 255, 255);

QImage DrawStopwatch() {
  QImage image(32, 32, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(Qt::NoPen);

  // Knob: a crown on a short stem above the rim.
  p.fillRect(QRect(12, 0, 8, 3), kDarkGrey);
  p.fillRect(QRect(13, 0, 6, 1), kWhite);
  p.fillRect(QRect(14, 3, 4, 3), kDarkGrey);

  // Rim with a dark edge, then the face inside it.
  p.setBrush(kDarkRed);
  p.drawEllipse(QRect(3, 5, 27, 27));
  p.setBrush(kRed);
  p.drawEllipse(QRect(4, 6, 25, 25));
  p.setBrush(kGrey);
  p.drawEllipse(QRect(7, 9, 19, 19));

  // Marks at twelve, three, six and nine; the centre is (16, 18).
  p.fillRect(QRect(16, 10, 1, 2), kBlack);
  p.fillRect(QRect(23, 18, 2, 1), kBlack);
  p.fillRect(QRect(16, 25, 1, 2), kBlack);
  p.fillRect(QRect(8, 18, 2, 1), kBlack);

  // Hands: the long one up to twelve, the short one across to three.
  p.fillRect(QRect(16, 12, 1, 7), kBlack);
  p.fillRect(QRect(16, 18, 6, 1), kBlack);
  p.fillRect(QRect(15, 17, 3, 3), kBlack);
  return image;
}

}  // namespace

QPixmap AppIconPixmap() {
  static const QImage image = DrawStopwatch();
  return QPixmap::fromImage(image);
}

QIcon AppIcon() { return QIcon(AppIconPixmap()); }

}  // namespace quandor
