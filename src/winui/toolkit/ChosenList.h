#pragma once
// SPDX-License-Identifier: MIT
// The chosen-files list: a list box with extended selection, kept in the names' order.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "browser/ChosenFiles.h"
#include "browser/ChosenListState.h"
#include "winui/toolkit/TextList.h"

namespace quandor::winui {

// The rows of the core's ChosenListState (kept sorted by the names' order, each entry with its
// origin): an add inserts its rows at their places and a removal deletes them, so the marks of
// the other entries stay with them. Files dragged from the Explorer onto it are handed to
// onFilesDropped (full paths, those the list takes, never moved). An entry wider than the list
// gives it a horizontal scroll bar, as Windows list boxes offer.
class ChosenList : public TextList, private ChosenListView {
 public:
  ChosenList() { ShowTextsOf(state_.Entries()); }
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool extendedSelection);
  const ChosenListState& State() const { return state_; }
  void Add(ChosenBatch batch) { state_.Add(std::move(batch)); }
  void RemoveRows(const std::vector<std::int16_t>& rows) { state_.Remove(rows); }
  void Clear() { state_.Clear(); }
  // One per entry, in the entries' order.
  const std::vector<platform::ChosenOrigin>& Origins() const { return state_.Origins(); }

  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  void InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override;
  void RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override;
  void RemoveAll(const std::function<void()>& change) override;

  class Measure;
  void Tally(int width, int by);
  void ShowWidest();
  void FitHorizontalExtent();

  ChosenListState state_{*this};
  bool fitPosted_ = false;
  std::map<int, int> widths_;  // entries by the width they need
};

}  // namespace quandor::winui
