#include "qtui/toolkit/FolderList.h"

#include <QKeyEvent>
#include <QStyle>
#include <QStyledItemDelegate>
#include <optional>

#include "mainwindow/FileListing.h"
#include "mainwindow/PathRules.h"
#include "qtui/toolkit/FolderRowsModel.h"

namespace quandor {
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
      volumes_(volumes),
      model_(new FolderRowsModel(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                 style()->standardIcon(QStyle::SP_DirClosedIcon), this)) {
  setModel(model_);
  setItemDelegate(new IndentDelegate(this));
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { openRow(index.row()); });
}

ListError FolderList::setPath(const std::string& path) {
  // A folder change is one move: the reading that fills the list serves the change handling.
  std::optional<MoveMemory::Scope> move;
  if (move_) move.emplace(*move_);
  FolderRows rows = OpenFolderRows(path, &volumes_, move_);
  if (rows.error) return rows.error;
  const bool changed = rows.folder != path_;
  path_ = rows.folder;
  model_->show(FolderChain(path_), std::move(rows));
  setCurrentIndex(model_->index(model_->currentRow(), 0));
  if (changed && onChange) onChange();
  return {};
}

std::string FolderList::rowPath(int row) const { return model_->rowPath(row); }

std::vector<std::string> FolderList::rowPaths() const {
  std::vector<std::string> paths;
  for (int row = 0; row < model_->rowCount(); ++row) paths.push_back(model_->rowPath(row));
  return paths;
}

void FolderList::openRow(int row) {
  const std::string target = model_->rowPath(row);
  if (target.empty()) return;
  if (const ListError error = setPath(target)) {
    if (onOpenFailed) onOpenFailed(error);
  }
}

void FolderList::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    openRow(currentIndex().row());
    event->accept();
    return;
  }
  QListView::keyPressEvent(event);
}

}  // namespace quandor
