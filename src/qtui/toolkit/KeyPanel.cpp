#include "qtui/toolkit/KeyPanel.h"

#include <QLabel>

#include "common/FuncKeyNames.h"
#include "common/Text.h"
#include "qtui/toolkit/PlainTip.h"

namespace quandor {

void ShowTenKeyPanel(const KeyLabels& lblMidasi, const KeyLabels& lblFunction) {
  for (int i : {10, 11}) {
    lblFunction[i]->setVisible(false);
    lblMidasi[i]->setVisible(false);
  }
  for (int i = 0; i < 10; ++i) {
    const QString name = QString::fromStdString(KeyName(1, kKeyF1 + i));
    lblMidasi[i]->setText(name);
    lblFunction[i]->setAccessibleName(name);
  }
}

void SetValueCaption(QLabel& label, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  label.setText(text);
  // The label clips what does not fit (after its frame's indent); the tooltip then shows the
  // binding itself.
  const QFontMetrics metrics = label.fontMetrics();
  const int indent = label.indent() >= 0      ? label.indent()
                     : label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                              : 0;
  const int room = label.contentsRect().width() - 2 * label.margin() - indent;
  const bool fits = metrics.horizontalAdvance(text) <= room;
  label.setToolTip(fits ? QString() : PlainTip(QString::fromStdString(Trim(caption))));
}

}  // namespace quandor
