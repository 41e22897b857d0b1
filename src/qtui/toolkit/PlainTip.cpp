// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PlainTip.h"

#include <QTextDocument>

namespace quandor {

QString PlainTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace quandor
