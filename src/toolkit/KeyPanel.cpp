#include "toolkit/KeyPanel.h"

#include <QLabel>

#include "common/FuncKeyNames.h"

namespace quandor {

void BuildKeyPanel(QWidget* parent, QRect names, QRect values, int rowHeight, KeyLabels& lblMidasi,
                   KeyLabels& lblFunction) {
  for (int i = 0; i < 12; ++i) {
    auto* key = new QLabel(QStringLiteral("F%1").arg(i + 1), parent);
    key->setObjectName(QStringLiteral("lblMidasi(%1)").arg(i));
    key->setGeometry(names.translated(0, rowHeight * i));
    key->setFrameStyle(QFrame::Box | QFrame::Plain);
    key->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    key->setAutoFillBackground(true);
    QPalette palette = key->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Highlight));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::HighlightedText));
    key->setPalette(palette);
    lblMidasi[i] = key;

    auto* value = new QLabel(parent);
    value->setTextFormat(Qt::PlainText);  // bindings are paths and patterns, never markup
    value->setObjectName(QStringLiteral("lblFunction(%1)").arg(i));
    value->setGeometry(values.translated(0, rowHeight * i));
    value->setFrameStyle(QFrame::Box | QFrame::Plain);
    lblFunction[i] = value;
  }
}

void ShowTenKeyPanel(const KeyLabels& lblMidasi, const KeyLabels& lblFunction) {
  for (int i : {10, 11}) {
    lblFunction[i]->setVisible(false);
    lblMidasi[i]->setVisible(false);
  }
  for (int i = 0; i < 10; ++i) {
    lblMidasi[i]->setText(QString::fromStdString(KeyName(1, kKeyF1 + i)));
  }
}

}  // namespace quandor
