// SPDX-License-Identifier: MIT
#include "qtui/toolkit/SelectableList.h"

#include <QItemSelection>
#include <algorithm>

#include "qtui/toolkit/ListFocus.h"

namespace quandor::qtui {

SelectableList::SelectableList(QWidget* parent)
    : QListView(parent), model_(new TextListModel(this)) {
  setModel(model_);
  setSelectionMode(QAbstractItemView::ExtendedSelection);
  setUniformItemSizes(true);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  new ListFocus(this);  // a current entry while the list has the focus, told on entering
  connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) {
    if (onDblClick) onDblClick();
  });
}

std::vector<std::int16_t> SelectableList::selectedRowNumbers() const {
  std::vector<std::int16_t> rows;
  for (const QItemSelectionRange& range : selectionModel()->selection()) {
    for (int row = range.top(); row <= range.bottom(); ++row) {
      rows.push_back(static_cast<std::int16_t>(row));
    }
  }
  std::sort(rows.begin(), rows.end());
  rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
  return rows;
}

bool SelectableList::isRowSelected(int row) const {
  return selectionModel()->isRowSelected(row, QModelIndex());
}

void SelectableList::setRowSelected(int row, bool selected) {
  selectionModel()->select(model_->index(row),
                           selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void SelectableList::clearRowSelection() { selectionModel()->clearSelection(); }

void SelectableList::replaceEntries(std::vector<std::string> entries,
                                    const std::vector<std::size_t>& marked) {
  model_->replace(std::move(entries));
  selectRows(marked);
}

void SelectableList::resetEntries() { model_->reset(); }

void SelectableList::selectRows(const std::vector<std::size_t>& marked) {
  QItemSelection selection;
  std::size_t i = 0;
  while (i < marked.size()) {
    std::size_t j = i;
    while (j + 1 < marked.size() && marked[j + 1] == marked[j] + 1) ++j;
    selection.select(model_->index(static_cast<int>(marked[i])),
                     model_->index(static_cast<int>(marked[j])));
    i = j + 1;
  }
  if (!selection.isEmpty()) selectionModel()->select(selection, QItemSelectionModel::Select);
}

}  // namespace quandor::qtui
