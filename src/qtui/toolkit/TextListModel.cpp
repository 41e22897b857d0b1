// SPDX-License-Identifier: MIT
#include "qtui/toolkit/TextListModel.h"

#include <utility>

#include "qtui/toolkit/PlainTip.h"

namespace quandor::qtui {

std::size_t TextListModel::size() const {
  if (held_) return heldRows_;
  return borrowed_.places ? borrowed_.places->size() : texts_.size();
}

int TextListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(size());
}

const std::string& TextListModel::textAt(std::size_t row) const {
  if (held_) return (*held_)[row];
  return borrowed_.places ? (*borrowed_.texts)[(*borrowed_.places)[row]] : texts_[row];
}

QVariant TextListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= static_cast<int>(size())) return {};
  // Within a change of held rows the views are told of one run after another.
  if (held_ && static_cast<std::size_t>(index.row()) >= held_->size()) return {};
  if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
    const QString text = QString::fromStdString(textAt(static_cast<std::size_t>(index.row())));
    return role == Qt::ToolTipRole ? PlainTip(text) : text;
  }
  return {};
}

const std::vector<std::string>& TextListModel::texts() const {
  if (held_) return *held_;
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


void TextListModel::hold(const std::vector<std::string>* texts) {
  if (!texts) {
    held_ = nullptr;
    heldRows_ = 0;
    return;
  }
  beginResetModel();
  borrowed_ = {};
  texts_.clear();
  held_ = texts;
  heldRows_ = texts->size();
  endResetModel();
}

void TextListModel::insertRuns(const std::vector<RowRun>& runs,
                               const std::function<void()>& change) {
  bool changed = false;
  for (const RowRun& run : runs) {
    beginInsertRows({}, static_cast<int>(run.row), static_cast<int>(run.row + run.count - 1));
    if (!std::exchange(changed, true)) change();
    heldRows_ += run.count;
    endInsertRows();
  }
  if (!changed) change();
}

void TextListModel::removeRuns(const std::vector<RowRun>& runs,
                               const std::function<void()>& change) {
  bool changed = false;
  for (const RowRun& run : runs) {
    beginRemoveRows({}, static_cast<int>(run.row), static_cast<int>(run.row + run.count - 1));
    if (!std::exchange(changed, true)) change();
    heldRows_ -= run.count;
    endRemoveRows();
  }
  if (!changed) change();
}

void TextListModel::resetHeld(const std::function<void()>& change) {
  beginResetModel();
  change();
  heldRows_ = held_ ? held_->size() : 0;
  endResetModel();
}

}  // namespace quandor::qtui
