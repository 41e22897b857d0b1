#pragma once
// SPDX-License-Identifier: MIT
// The folder list's state and rules, for every toolkit's folder list and the tests' stand-in:
// the open folder, its rows (the chain of folders from the top of its path down to it, then
// its sub-folders), and what setting or opening a folder does. The toolkit draws the rows and
// turns a double-click or Enter into OpenRow.
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/FileListing.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "browser/PathRules.h"

namespace quandor {

// What a folder list shows; the toolkit's control draws it.
class FolderListView {
 public:
  virtual ~FolderListView() = default;
  // Every row anew: `replace` changes the state's rows, the view draws them after it.
  virtual void ShowRows(const std::function<void()>& replace) = 0;
  // Highlights a row (the open folder's) without opening it.
  virtual void HighlightRow(int row) = 0;
};

class FolderListState {
 public:
  FolderListState(VolumeSource& volumes, FolderListView& view) : volumes_(volumes), view_(view) {}

  // Folders are read through these readings (null: afresh at every setting).
  void SetReadings(MoveReadings* readings) { readings_ = readings; }

  const std::string& Path() const { return path_; }
  // Sets the open folder. A folder change is one move (or part of the one running), so the
  // reading that fills the list serves the change handling too. Another folder than the
  // open one runs onChange inside the call; a folder that cannot be opened (or lies on no
  // drive that can be read) is refused with its error and the list keeps its folder. A bare
  // drive is its root.
  ListError SetPath(const std::string& path);
  // Opens a row as the user does. A row that will not open is told through onOpenFailed, and
  // the highlight goes back to the open folder.
  void OpenRow(int row);

  std::size_t RowCount() const { return chain_.size() + rows_.places.size(); }
  // The full path of a row ("" outside the rows); all of them in row order.
  std::string RowPath(int row) const;
  std::vector<std::string> RowPaths() const;
  // The text a row shows: the root's path or the folder's bare name.
  const std::string& RowLabel(std::size_t row) const;
  // How far a row is indented: the chain by its depth, the sub-folders one further.
  int RowDepth(std::size_t row) const;
  // Whether a row is one of the chain (drawn as an open folder) or a sub-folder.
  bool InChain(std::size_t row) const { return row < chain_.size(); }
  // The open folder's row, the last of the chain (-1 before a folder is set).
  int CurrentRow() const { return static_cast<int>(chain_.size()) - 1; }

  std::function<void()> onChange;
  std::function<void(const ListError&)> onOpenFailed;

 private:
  const std::string& Subfolder(std::size_t index) const {
    return rows_.contents->folders[rows_.places[index]];
  }

  VolumeSource& volumes_;
  FolderListView& view_;
  MoveReadings* readings_ = nullptr;
  std::string path_;
  std::vector<FolderStep> chain_;
  FolderRows rows_;
};

}  // namespace quandor
