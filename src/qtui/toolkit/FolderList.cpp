// SPDX-License-Identifier: MIT
#include "qtui/toolkit/FolderList.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "qtui/toolkit/FolderRowsModel.h"
#include "qtui/toolkit/ListFocus.h"

namespace quandor::qtui {
namespace {

// Indents each row by its depth, two spaces' width a level, so the texts stay bare names.
class IndentDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override {
    QStyleOptionViewItem indented(option);
    indented.rect.setLeft(option.rect.left() + Indent(option, index));
    QStyledItemDelegate::paint(painter, indented, index);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
  }

 private:
  static int Indent(const QStyleOptionViewItem& option, const QModelIndex& index) {
    return index.data(FolderRowsModel::DepthRole).toInt() * 2 *
           option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
  }
};

}  // namespace

FolderList::FolderList(VolumeSource& volumes, QWidget* parent)
    : QListView(parent),
      state_(volumes, *this),
      model_(new FolderRowsModel(state_, style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 style()->standardIcon(QStyle::SP_DirClosedIcon), this)) {
  setModel(model_);
  setItemDelegate(new IndentDelegate(this));
  setUniformItemSizes(true);
  // A name wider than the list is cut short with "…", its full path in the row's tip, as the
  // Windows folder list cuts it: a scroll bar that came and went with the width of the open
  // folder's name would move every row up and down between two folders.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTextElideMode(Qt::ElideRight);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  focus_ = new ListFocus(this);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { state_.OpenRow(index.row()); });
}

void FolderList::ShowRows(const std::function<void()>& replace) { model_->replace(replace); }

// The open folder's row is highlighted; it becomes the current row, the one the keys move on
// from, only while the list has the focus (until then it waits as the list's resting row), so
// a list the user is not in reports no focused row.
void FolderList::HighlightRow(int row) {
  const QModelIndex index = model_->index(row, 0);
  if (hasFocus()) {
    setCurrentIndex(index);
    return;
  }
  selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  selectionModel()->select(index, QItemSelectionModel::ClearAndSelect);
  focus_->setRestingRow(row);
}

int FolderList::highlightedRow() const {
  if (currentIndex().isValid()) return currentIndex().row();
  const QModelIndexList selected = selectionModel()->selectedRows();
  return selected.isEmpty() ? -1 : selected.front().row();
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    state_.OpenRow(currentIndex().row());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace quandor::qtui
