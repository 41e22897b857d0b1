#pragma once
// The chosen-files list: full paths kept sorted by name without regard to case (ties by exact
// text), read and changed by row. Adding is one sorted merge; selection marks follow their
// entries. Files dropped from a file manager are offered to onFilesDropped.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "qtui/toolkit/SelectableList.h"

class QMimeData;

namespace quandor {

class ChosenList : public SelectableList {
 public:
  explicit ChosenList(QWidget* parent = nullptr);

  void add(std::vector<std::string> paths);
  void removeRows(const std::vector<std::int16_t>& rows);
  void clearEntries();

  // The local files of a drop (full native paths; folders and other URLs left out).
  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 protected:
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
};

// The local files among dropped URLs, in their order, as full native paths.
std::vector<std::string> DroppedFiles(const QMimeData& data);

}  // namespace quandor
