// SPDX-License-Identifier: MIT
#include "qtui/support/GuiAccessibleNames.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QWidget>

namespace quandor::test {

// Reads control names through Qt's accessibility interface and compares them with the design
// table. ExpectNamedAsDesigned expands the table, asks AccessibleNameOf for the name announced for
// each control, then reads the control's own name as well. A failed lookup is recorded as a test
// failure and gives an empty string.
QString AccessibleNameOf(const QWidget& window, const QString& objectName) {
  auto* widget = window.findChild<QWidget*>(objectName);
  if (!widget) {
    ADD_FAILURE() << "no control " << objectName.toStdString();
    return {};
  }
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  if (!accessible) {
    ADD_FAILURE() << "no accessible interface for " << objectName.toStdString();
    return {};
  }
  // A control labelled by a label is announced by that label's name.
  const auto labels = accessible->relations(QAccessible::Label);
  // Each relation pairs an interface with its relation flags; with several labels, the first one
  // decides.
  if (!labels.isEmpty()) return labels.first().first->text(QAccessible::Name);
  return accessible->text(QAccessible::Name);
}

void ExpectNamedAsDesigned(const QWidget& window, std::span<const design::ControlSpec> table) {
  const std::vector<design::ControlSpec> controls = design::Expand(table);
  for (const design::ControlSpec& control : controls) {
    if (control.kind == design::Kind::Line) continue;
    const std::string name = design::ControlName(control);
    const QString read = AccessibleNameOf(window, QString::fromStdString(name));
    EXPECT_FALSE(read.isEmpty()) << name;
    // The whole expanded list is passed along because a control's name can come from another row,
    // such as its label's.
    EXPECT_EQ(read.toStdString(), design::AccessibleName(controls, control)) << name;
    // Its own name too, but for combo boxes, whose name on Linux is their current text.
    auto* widget = window.findChild<QWidget*>(QString::fromStdString(name));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    if (accessible->role() != QAccessible::ComboBox) {
      EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(),
                design::AccessibleName(controls, control))
          << name;
    }
  }
}

}  // namespace quandor::test
