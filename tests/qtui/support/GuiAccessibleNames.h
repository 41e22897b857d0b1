#pragma once
// SPDX-License-Identifier: MIT
// What assistive tools read of a built window: each control's name through Qt's
// accessibility interface.
#include <QString>
#include <span>

#include "common/DesignTable.h"

class QWidget;

namespace quandor::test {

// The name an assistive tool announces for the window's child of that object name: the
// name of the label it is labelled by, or else its own.
QString AccessibleNameOf(const QWidget& window, const QString& objectName);

// Checks that every control of the table but the drawn lines is built with the name its
// table row gives it, and that no name is empty.
void ExpectNamedAsDesigned(const QWidget& window, std::span<const design::ControlSpec> table);

}  // namespace quandor::test
