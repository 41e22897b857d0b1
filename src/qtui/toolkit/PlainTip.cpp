// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PlainTip.h"

#include <QTextDocument>

namespace quandor::qtui {

QString PlainTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
         QStringLiteral("</p>");
}

}  // namespace quandor::qtui
