#include "toolkit/FolderRowsModel.h"

#include "mainwindow/PathSpec.h"

namespace quandor {

FolderRowsModel::FolderRowsModel(QIcon open, QIcon closed, QObject* parent)
    : QAbstractListModel(parent), open_(std::move(open)), closed_(std::move(closed)) {}

int FolderRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(chain_.size() + subfolders_.size());
}

QVariant FolderRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const bool inChain = row < chain_.size();
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(inChain ? chain_[row].label
                                            : subfolders_[row - chain_.size()]);
    case Qt::ToolTipRole:
      return QString::fromStdString(rowPath(index.row()));
    case Qt::DecorationRole:
      return inChain ? open_ : closed_;
    case DepthRole:
      return static_cast<int>(inChain ? row : chain_.size());
    default:
      return {};
  }
}

void FolderRowsModel::show(std::vector<FolderStep> chain, std::string folder,
                           std::vector<std::string> subfolders) {
  beginResetModel();
  chain_ = std::move(chain);
  folder_ = std::move(folder);
  subfolders_ = std::move(subfolders);
  endResetModel();
}

std::string FolderRowsModel::rowPath(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const auto r = static_cast<std::size_t>(row);
  if (r < chain_.size()) return chain_[r].path;
  return EntryPath(folder_, subfolders_[r - chain_.size()]);
}

}  // namespace quandor
