#include "qtui/toolkit/TextListModel.h"

#include "qtui/toolkit/PlainTip.h"

namespace quandor {

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(texts_.size());
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(texts_.size())) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    const QString text = QString::fromStdString(texts_[static_cast<std::size_t>(index.row())]);
    return role == Qt::ToolTipRole ? PlainTip(text) : text;
  }
  return {};
}

}  // namespace quandor
