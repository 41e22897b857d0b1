#include "toolkit/FolderList.h"

#include <QKeyEvent>
#include <QStandardItemModel>
#include <QStyle>

#include "mainwindow/FileListing.h"
#include "mainwindow/PathRules.h"
#include "mainwindow/PathSpec.h"

namespace quandor {

FolderList::FolderList(VolumeSource& volumes, QWidget* parent)
    : QListView(parent), volumes_(volumes), model_(new QStandardItemModel(this)) {
  setModel(model_);
  setUniformItemSizes(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  connect(this, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& index) { openRow(index.row()); });
}

ListError FolderList::setPath(const std::string& path) {
  FolderView view = OpenFolder(path, &volumes_);
  if (view.error) return view.error;
  const bool changed = view.folder != path_;
  path_ = std::move(view.folder);
  showRows(view.subfolders);
  if (changed && onChange) onChange();
  return {};
}

void FolderList::openRow(int row) {
  if (row < 0 || row >= static_cast<int>(rowPaths_.size())) return;
  const std::string target = rowPaths_[static_cast<std::size_t>(row)];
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

void FolderList::showRows(const std::vector<std::string>& subfolders) {
  // The chain from the drive's root down to the current folder.
  const std::string root =
      DriveOfPath(path_, VolumeRoots(volumes_)).value_or(std::string(1, Separator()));
  const std::vector<FolderStep> chain = FolderChain(path_, DriveRoot(root));
  model_->clear();
  rowPaths_.clear();
  const QIcon open = style()->standardIcon(QStyle::SP_DirOpenIcon);
  const QIcon closed = style()->standardIcon(QStyle::SP_DirClosedIcon);
  const auto addRow = [&](const std::string& fullPath, const std::string& label, int depth,
                          const QIcon& icon) {
    auto* item = new QStandardItem(
        icon, QString(depth * 2, QLatin1Char(' ')) + QString::fromStdString(label));
    item->setToolTip(QString::fromStdString(fullPath));
    model_->appendRow(item);
    rowPaths_.push_back(fullPath);
  };
  for (std::size_t i = 0; i < chain.size(); ++i) {
    addRow(chain[i].path, chain[i].label, static_cast<int>(i), open);
  }
  const int current = static_cast<int>(chain.size()) - 1;
  for (const std::string& name : subfolders) {
    addRow(EntryPath(path_, name), name, current + 1, closed);
  }
  setCurrentIndex(model_->index(current, 0));
}

}  // namespace quandor
