#include "toolkit/ChosenList.h"

#include "mainwindow/NameOrder.h"

namespace quandor {

ChosenList::ChosenList(QWidget* parent) : SelectableList(parent) {}

void ChosenList::add(std::vector<std::string> paths) {
  if (paths.empty()) return;
  const std::vector<std::int16_t> marked = selectedRowNumbers();
  std::vector<std::size_t> moved;
  model_->modify(
      [&](std::vector<std::string>& texts) { moved = MergeSorted(texts, std::move(paths)); });
  std::vector<std::size_t> marks;
  marks.reserve(marked.size());
  for (std::int16_t row : marked) marks.push_back(moved[static_cast<std::size_t>(row)]);
  selectRows(marks);
}

void ChosenList::removeRows(const std::vector<std::int16_t>& rows) {
  const std::vector<std::string>& old = entries();
  std::vector<bool> drop(old.size(), false);
  for (std::int16_t row : rows) {
    if (row >= 0 && static_cast<std::size_t>(row) < old.size()) drop[row] = true;
  }
  std::vector<bool> selected(old.size(), false);
  for (std::int16_t row : selectedRowNumbers()) selected[row] = true;
  std::vector<std::string> kept;
  std::vector<std::size_t> marks;
  kept.reserve(old.size());
  for (std::size_t i = 0; i < old.size(); ++i) {
    if (drop[i]) continue;
    if (selected[i]) marks.push_back(kept.size());
    kept.push_back(old[i]);
  }
  replaceEntries(std::move(kept), marks);
}

void ChosenList::clearEntries() { replaceEntries({}, {}); }

}  // namespace quandor
