// SPDX-License-Identifier: MIT
#include "winui/toolkit/ChosenList.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cwchar>

namespace quandor::winui {

bool ChosenList::Create(Window& parent, const char* name, const TwipsRect& place,
                        bool extendedSelection) {
  if (!TextList::Create(parent, name, place, extendedSelection)) return false;
  DragAcceptFiles(hwnd(), TRUE);
  return SetWindowSubclass(hwnd(), &ChosenList::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) !=
         0;
}

// Asks the list to fit its horizontal extent to its entries again, once for a run of removals.
constexpr UINT kFitExtent = WM_APP + 41;

// The width an entry needs, in the list's font, with the room the list leaves before it.
int ChosenList::EntryWidth(const wchar_t* text) const {
  HDC dc = GetDC(hwnd());
  const HGDIOBJ old =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text, static_cast<int>(wcslen(text)), &size);
  SelectObject(dc, old);
  ReleaseDC(hwnd(), dc);
  return size.cx + 2 * GetSystemMetrics(SM_CXEDGE);
}

void ChosenList::FitHorizontalExtent() {
  fitPosted_ = false;
  int widest = 0;
  for (const std::string& entry : entries_) widest = std::max(widest, EntryWidth(Wide(entry).c_str()));
  SendMessageW(hwnd(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
}

LRESULT CALLBACK ChosenList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<ChosenList*>(data);
  switch (message) {
    case LB_ADDSTRING:
    case LB_INSERTSTRING: {
      // A wider entry widens the scrolled room at once.
      const LRESULT at = DefSubclassProc(hwnd, message, wParam, lParam);
      const int width = at >= 0 && lParam ? self->EntryWidth(reinterpret_cast<const wchar_t*>(lParam)) : 0;
      if (width > SendMessageW(hwnd, LB_GETHORIZONTALEXTENT, 0, 0)) {
        SendMessageW(hwnd, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(width), 0);
      }
      return at;
    }
    case LB_DELETESTRING:
    case LB_RESETCONTENT:
    case WM_SETFONT: {
      // The widest entry may have gone (or the font changed): measure again once the removal
      // or the new layout is done.
      const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
      if (!self->fitPosted_) self->fitPosted_ = PostMessageW(hwnd, kFitExtent, 0, 0) != 0;
      return result;
    }
    case kFitExtent:
      self->FitHorizontalExtent();
      return 0;
    default:
      break;
  }
  if (message == WM_DROPFILES) {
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
