// SPDX-License-Identifier: MIT
#include "qtui/toolkit/FolderList.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>

#include "qtui/toolkit/FolderRowsModel.h"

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
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { state_.OpenRow(index.row()); });
}

void FolderList::ShowRows(const std::function<void()>& replace) { model_->replace(replace); }

void FolderList::HighlightRow(int row) { setCurrentIndex(model_->index(row, 0)); }

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    state_.OpenRow(currentIndex().row());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace quandor::qtui
