// SPDX-License-Identifier: MIT
#include "browser/FolderListState.h"

#include <optional>

#include "browser/PathSpec.h"

namespace quandor {

// Opens folders and maps row numbers to paths, labels and depths. Rows are numbered through chain_
// first, then through rows_.places. SetPath replaces path_, chain_ and rows_ together inside
// ShowRows, and runs onChange only after the highlight is set.
ListError FolderListState::SetPath(const std::string& path) {
  std::optional<MoveReadings::Remembering> move;
  if (readings_) move.emplace(*readings_);
  FolderRows rows = OpenFolderRows(path, &volumes_, readings_);
  if (rows.error) return rows.error;
  // Compared before the lambda below overwrites path_.
  const bool changed = rows.folder != path_;
  view_.ShowRows([&] {
    path_ = rows.folder;
    chain_ = FolderChain(path_);
    rows_ = std::move(rows);
  });
  view_.HighlightRow(CurrentRow());
  if (changed && onChange) onChange();
  return {};
}

void FolderListState::OpenRow(int row) {
  const std::string target = RowPath(row);
  if (target.empty()) return;
  if (const ListError error = SetPath(target)) {
    if (onOpenFailed) onOpenFailed(error);
    // A refused SetPath returns before its own highlighting, so the row is put back here.
    view_.HighlightRow(CurrentRow());
  }
}

std::string FolderListState::RowPath(int row) const {
  if (row < 0 || static_cast<std::size_t>(row) >= RowCount()) return {};
  const auto r = static_cast<std::size_t>(row);
  if (r < chain_.size()) return chain_[r].path;
  // With a chain of 3, row 4 is sub-folder 1.
  return EntryPath(rows_.folder, Subfolder(r - chain_.size()));
}

std::vector<std::string> FolderListState::RowPaths() const {
  std::vector<std::string> paths;
  paths.reserve(RowCount());
  for (std::size_t row = 0; row < RowCount(); ++row)
    paths.push_back(RowPath(static_cast<int>(row)));
  return paths;
}

// The row must be below RowCount(), which is not checked here; the reference holds only until
// SetPath replaces the rows.
const std::string& FolderListState::RowLabel(std::size_t row) const {
  return row < chain_.size() ? chain_[row].label : Subfolder(row - chain_.size());
}

int FolderListState::RowDepth(std::size_t row) const {
  return static_cast<int>(row < chain_.size() ? row : chain_.size());
}

}  // namespace quandor
