// SPDX-License-Identifier: MIT
#include "qtui/toolkit/AppIcon.h"

#include <QImage>

namespace quandor::qtui {
namespace {

// The picture's one source, shared with the desktop icons and the Windows .ico.
#include "quandor.xpm"

}  // namespace

QPixmap AppIconPixmap() {
  static const QImage image = QImage(quandor_xpm).convertToFormat(QImage::Format_ARGB32);
  return QPixmap::fromImage(image);
}

QIcon AppIcon() { return QIcon(AppIconPixmap()); }

}  // namespace quandor::qtui
