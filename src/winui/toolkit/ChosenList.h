#pragma once
// SPDX-License-Identifier: MIT
// The chosen-files list: a list box with extended selection, kept in the names' order.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "browser/ChosenFiles.h"
#include "winui/toolkit/TextList.h"

namespace quandor::winui {

// Kept sorted by the names' order, each entry with the origin the core gave it; new entries
// go in at the place the sorted merge gives them, so the marks of the entries already there
// stay with them. Files dragged from the Explorer onto it are handed to onFilesDropped (full
// paths, files only, never moved). An entry wider than the list gives it a horizontal scroll
// bar, as Windows list boxes offer.
class ChosenList : public TextList {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool extendedSelection);
  void Add(ChosenBatch batch);
  void RemoveRows(const std::vector<std::int16_t>& rows);
  void Clear() {
    origins_.clear();
    Replace({});
  }
  // One per entry, in the entries' order.
  const std::vector<platform::ChosenOrigin>& Origins() const { return origins_; }

  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  int EntryWidth(const wchar_t* text) const;
  void FitHorizontalExtent();
  std::vector<platform::ChosenOrigin> origins_;
  bool fitPosted_ = false;
};

}  // namespace quandor::winui
