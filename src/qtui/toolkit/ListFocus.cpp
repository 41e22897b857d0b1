// SPDX-License-Identifier: MIT
#include "qtui/toolkit/ListFocus.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QItemSelectionModel>
#include <QTimer>

namespace quandor::qtui {

ListFocus::ListFocus(QAbstractItemView* view) : QObject(view), view_(view) {
  view->installEventFilter(this);
}

bool ListFocus::eventFilter(QObject* watched, QEvent* event) {
  // A view being destroyed is no view any more (its focus goes as it goes).
  if (watched == view_ && qobject_cast<QAbstractItemView*>(watched)) {
    if (event->type() == QEvent::FocusIn) TakeCurrent();
    if (event->type() == QEvent::FocusOut) PutCurrentAside();
  }
  return false;
}

void ListFocus::TakeCurrent() {
  QItemSelectionModel* selection = view_->selectionModel();
  if (!selection || !view_->model()) return;
  if (!view_->currentIndex().isValid()) {
    const int rows = view_->model()->rowCount(view_->rootIndex());
    const int row = resting_ >= 0 && resting_ < rows ? resting_ : 0;
    if (rows > 0) {
      selection->setCurrentIndex(view_->model()->index(row, 0, view_->rootIndex()),
                                 QItemSelectionModel::NoUpdate);
    }
  }
  // The toolkit announces the list itself once it has the focus, after this event; the entry
  // is announced after that, so it is the last word.
  QTimer::singleShot(0, this, [this] { AnnounceCurrent(); });
}

void ListFocus::PutCurrentAside() {
  QItemSelectionModel* selection = view_->selectionModel();
  if (!selection) return;
  resting_ = view_->currentIndex().row();
  selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListFocus::AnnounceCurrent() {
  const QModelIndex current = view_->currentIndex();
  if (!view_->hasFocus() || !current.isValid() || !QAccessible::isActive()) return;
  QAccessibleEvent focus(view_, QAccessible::Focus);
  focus.setChild(current.row());
  QAccessible::updateAccessibility(&focus);
}

}  // namespace quandor::qtui
