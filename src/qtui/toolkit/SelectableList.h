#pragma once
// SPDX-License-Identifier: MIT
// A list view over a TextListModel with extended multiple selection (click, Shift+click,
// Ctrl+click), uniform item sizes, selection read and written by row, and a double-click
// callback that runs inside the double-click event. It has a current entry only while it has
// the focus (see ListFocus): entering a list with rows tells its current entry.
#include <QListView>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qtui/toolkit/TextListModel.h"

namespace quandor::qtui {

class SelectableList : public QListView {
 public:
  explicit SelectableList(QWidget* parent = nullptr);

  const std::vector<std::string>& entries() const { return model_->texts(); }
  std::int16_t count() const { return static_cast<std::int16_t>(model_->size()); }

  // Selected rows, ascending.
  std::vector<std::int16_t> selectedRowNumbers() const;
  bool isRowSelected(int row) const;
  void setRowSelected(int row, bool selected);
  void clearRowSelection();

  std::function<void()> onDblClick;

 protected:
  // Replaces the entries; `marked` rows (ascending, in the new numbering) end up selected.
  void replaceEntries(std::vector<std::string> entries, const std::vector<std::size_t>& marked);
  // Shows the same entries afresh, as replacing them with themselves would: one reset, the
  // selection gone.
  void resetEntries();
  // Selects the rows (ascending), as few ranges as they allow.
  void selectRows(const std::vector<std::size_t>& rows);
  TextListModel* model_;
};

}  // namespace quandor::qtui
