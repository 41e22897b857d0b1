#include "qtui/toolkit/FolderRowsModel.h"

#include "mainwindow/PathSpec.h"
#include "qtui/toolkit/PlainTip.h"

namespace quandor {

FolderRowsModel::FolderRowsModel(QIcon open, QIcon closed, QObject* parent)
    : QAbstractListModel(parent), open_(std::move(open)), closed_(std::move(closed)) {}

int FolderRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(chain_.size() + rows_.places.size());
}

QVariant FolderRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const bool inChain = row < chain_.size();
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(inChain ? chain_[row].label : Subfolder(row - chain_.size()));
    case Qt::ToolTipRole:
      return PlainTip(QString::fromStdString(rowPath(index.row())));
    case Qt::DecorationRole:
      return inChain ? open_ : closed_;
    case DepthRole:
      return static_cast<int>(inChain ? row : chain_.size());
    default:
      return {};
  }
}

void FolderRowsModel::show(std::vector<FolderStep> chain, FolderRows rows) {
  beginResetModel();
  chain_ = std::move(chain);
  rows_ = std::move(rows);
  endResetModel();
}

std::string FolderRowsModel::rowPath(int row) const {
  if (row < 0 || row >= rowCount()) return {};
  const auto r = static_cast<std::size_t>(row);
  if (r < chain_.size()) return chain_[r].path;
  return EntryPath(rows_.folder, Subfolder(r - chain_.size()));
}

}  // namespace quandor
