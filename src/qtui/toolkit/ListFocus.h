#pragma once
// SPDX-License-Identifier: MIT
// Where a list's current entry lives, for the keys and for assistive tools. Qt reports a
// view's current entry as focused whether or not the view has the keyboard focus, so a list
// holds a current entry only while it has the focus: leaving it, the list keeps the row aside
// (its selection, the highlight, stays as it is); entering it, that row, else the first one,
// becomes current again without touching the selection, and is announced as the focused
// object, so a screen reader entering the list tells the entry the arrows move on from.
#include <QObject>

class QAbstractItemView;

namespace quandor::qtui {

class ListFocus : public QObject {
 public:
  explicit ListFocus(QAbstractItemView* view);

  // The row that becomes current when the list next takes the focus (-1: the first row).
  void setRestingRow(int row) { resting_ = row; }
  int restingRow() const { return resting_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TakeCurrent();
  void PutCurrentAside();
  void AnnounceCurrent();

  QAbstractItemView* view_;
  int resting_ = -1;
};

}  // namespace quandor::qtui
