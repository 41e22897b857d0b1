// SPDX-License-Identifier: MIT
#include "qtui/toolkit/KeyPanelLabels.h"

#include <QAccessible>
#include <QLabel>

#include "common/FuncKeyNames.h"
#include "qtui/toolkit/PlainTip.h"

namespace quandor::qtui {

void ShowKeyRow(QLabel& name, QLabel& value, const KeyPanelRow& row) {
  const QString text = QString::fromStdString(row.name);
  name.setText(text);
  value.setAccessibleName(text);
  name.setVisible(row.visible);
  value.setVisible(row.visible);
}

void SetValueCaption(QLabel& label, const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  const QString value = QString::fromStdString(ValueLabelValue(caption));
  label.setText(text);
  if (label.accessibleDescription() != value) {
    label.setAccessibleDescription(value);
    // Told to assistive tools at once (Qt 6.4 does not send it itself), so a new binding is
    // heard as soon as it is made.
    QAccessibleEvent changed(&label, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
  // The label clips what does not fit (after its frame's indent); the tooltip then shows the
  // value itself.
  const QFontMetrics metrics = label.fontMetrics();
  const int indent = label.indent() >= 0      ? label.indent()
                     : label.frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                              : 0;
  const int room = label.contentsRect().width() - 2 * label.margin() - indent;
  const bool fits = metrics.horizontalAdvance(text) <= room;
  label.setToolTip(fits ? QString() : PlainTip(value));
}

}  // namespace quandor::qtui
