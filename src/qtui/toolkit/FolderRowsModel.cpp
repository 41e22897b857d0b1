// SPDX-License-Identifier: MIT
#include "qtui/toolkit/FolderRowsModel.h"

#include "qtui/toolkit/PlainTip.h"

namespace quandor::qtui {

FolderRowsModel::FolderRowsModel(const FolderListState& state, QIcon open, QIcon closed,
                                 QObject* parent)
    : QAbstractListModel(parent),
      state_(state),
      open_(std::move(open)),
      closed_(std::move(closed)) {}

int FolderRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(state_.RowCount());
}

QVariant FolderRowsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  switch (role) {
    case Qt::DisplayRole:
      return QString::fromStdString(state_.RowLabel(row));
    case Qt::ToolTipRole:
      return PlainTip(QString::fromStdString(state_.RowPath(index.row())));
    case Qt::DecorationRole:
      return state_.InChain(row) ? open_ : closed_;
    case DepthRole:
      return state_.RowDepth(row);
    default:
      return {};
  }
}

void FolderRowsModel::replace(const std::function<void()>& change) {
  beginResetModel();
  change();
  endResetModel();
}

}  // namespace quandor::qtui
