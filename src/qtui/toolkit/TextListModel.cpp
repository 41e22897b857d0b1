// SPDX-License-Identifier: MIT
#include "qtui/toolkit/TextListModel.h"

#include <utility>

#include "qtui/toolkit/PlainTip.h"

namespace quandor::qtui {

std::size_t TextListModel::size() const {
  return borrowed_.places ? borrowed_.places->size() : texts_.size();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(size());
}

const std::string& TextListModel::textAt(std::size_t row) const {
  return borrowed_.places ? (*borrowed_.texts)[(*borrowed_.places)[row]] : texts_[row];
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(size())) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    const QString text = QString::fromStdString(textAt(static_cast<std::size_t>(index.row())));
    return role == Qt::ToolTipRole ? PlainTip(text) : text;
  }
  return {};
}

const std::vector<std::string>& TextListModel::texts() const {
  own();
  return texts_;
}

void TextListModel::own() const {
  if (!borrowed_.places) return;
  // The same texts in the same rows: nothing the view shows changes, so no reset.
  Borrowed rows = std::exchange(borrowed_, {});
  texts_ = rows.handOver();
}

void TextListModel::replace(std::vector<std::string> texts) {
  beginResetModel();
  borrowed_ = {};
  texts_ = std::move(texts);
  endResetModel();
}

void TextListModel::reset() {
  beginResetModel();
  endResetModel();
}

}  // namespace quandor::qtui
