// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PlainTip.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QTextDocument>
#include <QToolTip>

#include "common/ScreenText.h"

namespace quandor::qtui {

QString PlainTip(const QString& whole) {
  // A text with more lines than the screen holds shows its beginning and its end.
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QRect work = screen ? screen->availableGeometry() : QRect(0, 0, 640, 480);
  const QFontMetrics metrics(QToolTip::font());
  const QString text = QString::fromStdString(CutToFit(
      whole.toStdString(), TipRoom(work.width(), work.height(),
                                   metrics.horizontalAdvance(QLatin1Char('0')), metrics.lineSpacing())))
                           .replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace quandor::qtui
