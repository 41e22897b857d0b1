// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QTextDocumentFragment>
#include <string>

namespace quandor::test {

// The text a tooltip shows for what was set: rich text where Qt takes it for markup.
inline std::string ShownTip(const QString& tip) {
  return (Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip)
      .toStdString();
}

}  // namespace quandor::test
