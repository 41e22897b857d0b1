// SPDX-License-Identifier: MIT
#include "winui/toolkit/ChosenList.h"

#include <commctrl.h>
#include <shellapi.h>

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
      files.push_back(Utf8(path));
    }
    DragFinish(drop);
    files = ChosenListState::DroppableFiles(files);
    if (!files.empty() && self->onFilesDropped) self->onFilesDropped(files);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &ChosenList::Subclass, 1);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

void ChosenList::InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  change();
  const RedrawOff quiet(hwnd());
  for (const RowRun& run : runs) {
    for (std::size_t row = run.row; row < run.row + run.count; ++row) {
      InsertRow(static_cast<int>(row), Entries()[row]);
    }
  }
}

void ChosenList::RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  change();
  const RedrawOff quiet(hwnd());
  for (const RowRun& run : runs) {
    for (std::size_t k = 0; k < run.count; ++k) DeleteRow(static_cast<int>(run.row));
  }
}

void ChosenList::RemoveAll(const std::function<void()>& change) {
  change();
  DeleteAllRows();
}

}  // namespace quandor::winui
