#pragma once
// SPDX-License-Identifier: MIT
// The folder list on Qt: draws a FolderListState (the chain of folders from the top of the
// path down to the open one, then its sub-folders, each row indented by the view) and hands
// a double-click or Enter on a row to it. Typing a name's first letters moves to it.
#include <QListView>
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/FolderListState.h"

namespace quandor::qtui {

class FolderRowsModel;
class ListFocus;

class FolderList : public QListView, private FolderListView {
  FolderListState state_;  // first: the callbacks below refer to it

 public:
  explicit FolderList(VolumeSource& volumes, QWidget* parent = nullptr);

  FolderListState& state() { return state_; }
  const std::string& path() const { return state_.Path(); }
  ListError setPath(const std::string& path) { return state_.SetPath(path); }
  std::string rowPath(int row) const { return state_.RowPath(row); }
  std::vector<std::string> rowPaths() const { return state_.RowPaths(); }
  void openRow(int row) { state_.OpenRow(row); }
  void setMoveReadings(MoveReadings* readings) { state_.SetReadings(readings); }
  // The highlighted row (the open folder's, or the one the arrows moved to); -1: none.
  int highlightedRow() const;

  std::function<void()>& onChange = state_.onChange;
  std::function<void(const ListError&)>& onOpenFailed = state_.onOpenFailed;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ShowRows(const std::function<void()>& replace) override;
  void HighlightRow(int row) override;

  FolderRowsModel* model_;
  ListFocus* focus_;
};

}  // namespace quandor::qtui
