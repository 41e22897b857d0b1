#pragma once
// SPDX-License-Identifier: MIT
// A drag over a widget and, when the widget takes it, the drop, as a file manager sends them.
#include <QMimeData>
#include <QWidget>

namespace quandor::test {

// Gives the drop action taken (Qt::IgnoreAction: refused at the drag or at the drop).
Qt::DropAction DragAndDrop(QWidget& target, const QMimeData& data, Qt::DropActions offered);

}  // namespace quandor::test
