// SPDX-License-Identifier: MIT
#include "qtui/support/GuiDragDrop.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>

namespace quandor::test {

Qt::DropAction DragAndDrop(QWidget& target, const QMimeData& data, Qt::DropActions offered) {
  const QPoint at(10, 10);
  // Qt delivers a drop only to the widget that accepted the drag's entry.
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&target, &enter);
  if (!enter.isAccepted()) return Qt::IgnoreAction;
  QDropEvent drop(at, offered, &data, Qt::LeftButton, {});
  QCoreApplication::sendEvent(&target, &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

}  // namespace quandor::test
