// SPDX-License-Identifier: MIT
#include "winui/toolkit/ChosenList.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

namespace quandor::winui {

bool ChosenList::Create(Window& parent, const char* name, const TwipsRect& place,
                        bool extendedSelection) {
  if (!TextList::Create(parent, name, place, extendedSelection)) return false;
  DragAcceptFiles(hwnd(), TRUE);
  return SetWindowSubclass(hwnd(), &ChosenList::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) !=
         0;
}

LRESULT CALLBACK ChosenList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  if (message == WM_DROPFILES) {
    auto* self = reinterpret_cast<ChosenList*>(data);
    const auto drop = reinterpret_cast<HDROP>(wParam);
    std::vector<std::string> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
      path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
      const DWORD attributes = GetFileAttributesW(path.c_str());
      // Folders, and what no longer exists, are left out.
      if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        continue;
      files.push_back(Utf8(path));
    }
    DragFinish(drop);
    if (!files.empty() && self->onFilesDropped) self->onFilesDropped(files);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &ChosenList::Subclass, 1);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void ChosenList::Add(ChosenBatch batch) {
  if (batch.paths.empty()) return;
  std::vector<std::string> merged = entries_;
  const std::vector<std::size_t> oldAt = MergeChosen(merged, origins_, std::move(batch));
  // Every row that no old entry moved to holds a new one: insert those, top down, so each
  // insertion lands at its final place.
  std::vector<bool> isOld(merged.size(), false);
  for (std::size_t at : oldAt) isOld[at] = true;
  const RedrawOff quiet(hwnd());
  for (std::size_t row = 0; row < merged.size(); ++row) {
    if (!isOld[row]) InsertAt(static_cast<int>(row), merged[row]);
  }
}

void ChosenList::RemoveRows(const std::vector<std::int16_t>& rows) {
  std::vector<std::int16_t> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  const RedrawOff quiet(hwnd());
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if (*it < 0 || static_cast<std::size_t>(*it) >= entries_.size()) continue;
    RemoveAt(*it);
    if (static_cast<std::size_t>(*it) < origins_.size()) origins_.erase(origins_.begin() + *it);
  }
}

}  // namespace quandor::winui
