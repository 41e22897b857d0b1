#pragma once
// The chosen-files list: full paths kept sorted by name without regard to case (ties by exact
// text), read and changed by row. Adding is one sorted merge; selection marks follow their
// entries.
#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/SelectableList.h"

namespace quandor {

class ChosenList : public SelectableList {
 public:
  explicit ChosenList(QWidget* parent = nullptr);

  void add(std::vector<std::string> paths);
  void removeRows(const std::vector<std::int16_t>& rows);
  void clearEntries();
};

}  // namespace quandor
