#pragma once
// SPDX-License-Identifier: MIT
// The chosen-files list: full paths kept sorted by name without regard to case (ties by exact
// text), read and changed by row, each held with the origin the core gave it. Adding is one
// sorted merge; selection marks follow their entries. Files dropped from a file manager are
// offered to onFilesDropped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "browser/ChosenFiles.h"
#include "qtui/toolkit/SelectableList.h"

class QMimeData;

namespace quandor::qtui {

class ChosenList : public SelectableList {
 public:
  explicit ChosenList(QWidget* parent = nullptr);

  void add(ChosenBatch batch);
  void removeRows(const std::vector<std::int16_t>& rows);
  void clearEntries();
  // One per entry, in the entries' order.
  const std::vector<platform::ChosenOrigin>& origins() const { return origins_; }

  // The local files of a drop (full native paths; folders and other URLs left out).
  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  std::vector<platform::ChosenOrigin> origins_;
};

// The local files among dropped URLs, in their order, as full native paths.
std::vector<std::string> DroppedFiles(const QMimeData& data);

}  // namespace quandor::qtui
