// SPDX-License-Identifier: MIT
#include "qtui/toolkit/KeyPanelLabels.h"

#include <QAccessible>
#include <QLabel>
#include <algorithm>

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
  QString text = QString::fromStdString(caption);
  const QString value = QString::fromStdString(ValueLabelValue(caption));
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
  // No character is narrower than a pixel: a caption longer than that (a binding of a
  // megabyte) cannot fit, and the label gets only what it can show, since it lays out all of
  // its text at every paint.
  const qsizetype shown = std::max(room, 0) + 1;
  const bool fits = text.size() < shown && metrics.horizontalAdvance(text) <= room;
  if (text.size() > shown) {
    text.truncate(text.at(shown - 1).isHighSurrogate() ? shown - 1 : shown);
  }
  label.setText(text);
  label.setToolTip(fits ? QString() : PlainTip(value));
}

}  // namespace quandor::qtui
