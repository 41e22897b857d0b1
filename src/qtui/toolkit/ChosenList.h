#pragma once
// SPDX-License-Identifier: MIT
// The chosen-files list: the rows of the core's ChosenListState (full paths kept sorted by
// name without regard to case, ties by exact text, each with its origin), read and changed by
// row. An add inserts its rows and a removal removes them, in runs, so selection marks follow
// their entries. Files dropped from a file manager are offered to onFilesDropped.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "browser/ChosenFiles.h"
#include "browser/ChosenListState.h"
#include "qtui/toolkit/SelectableList.h"

class QMimeData;

namespace quandor::qtui {

class ChosenList : public SelectableList, private ChosenListView {
 public:
  explicit ChosenList(QWidget* parent = nullptr);
  ~ChosenList() override;

  const ChosenListState& state() const { return state_; }
  void add(ChosenBatch batch) { state_.Add(std::move(batch)); }
  void removeRows(const std::vector<std::int16_t>& rows) { state_.Remove(rows); }
  void clearEntries() { state_.Clear(); }
  // One per entry, in the entries' order.
  const std::vector<platform::ChosenOrigin>& origins() const { return state_.Origins(); }

  // The files of a drop that the list takes (ChosenListState::DroppableFiles), as full
  // native paths; other URLs are left out.
  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override;
  void RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override;
  void RemoveAll(const std::function<void()>& change) override;

  ChosenListState state_{*this};
};

// The local paths among dropped URLs, in their order, as full native paths.
std::vector<std::string> DroppedPaths(const QMimeData& data);

}  // namespace quandor::qtui
