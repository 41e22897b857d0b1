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

// Asks the list to measure its entries again after its font changed.
constexpr UINT kFitExtent = WM_APP + 41;

// The widths entries need, in the list's font, with the room the list leaves before them: one
// device context for a whole change of rows.
class ChosenList::Measure {
 public:
  explicit Measure(HWND list)
      : list_(list),
        dc_(GetDC(list)),
        old_(SelectObject(dc_, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)))),
        edges_(2 * GetSystemMetrics(SM_CXEDGE)) {}
  ~Measure() {
    SelectObject(dc_, old_);
    ReleaseDC(list_, dc_);
  }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;
  int Width(const std::wstring& text) const {
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx + edges_;
  }

 private:
  HWND list_;
  HDC dc_;
  HGDIOBJ old_;
  int edges_;
};

void ChosenList::Tally(int width, int by) {
  auto& count = widths_[width];
  count += by;
  if (count <= 0) widths_.erase(width);
}

void ChosenList::ShowWidest() {
  const int widest = widths_.empty() ? 0 : widths_.rbegin()->first;
  if (widest != SendMessageW(hwnd(), LB_GETHORIZONTALEXTENT, 0, 0)) {
    SendMessageW(hwnd(), LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
  }
}

void ChosenList::FitHorizontalExtent() {
  fitPosted_ = false;
  widths_.clear();
  const Measure measure(hwnd());
  for (const std::string& entry : Entries()) Tally(measure.Width(Wide(entry)), +1);
  ShowWidest();
}

LRESULT CALLBACK ChosenList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<ChosenList*>(data);
  switch (message) {
    case WM_SETFONT: {
      // Every entry's width changes with the font: measure again once the new layout is done.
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

// The widths of the entries are tallied as rows come and go, so the list's horizontal extent
// (its widest entry) follows them without measuring the entries that stay.
void ChosenList::InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  change();
  {
    const RedrawOff quiet(hwnd());
    const Measure measure(hwnd());
    for (const RowRun& run : runs) {
      for (std::size_t row = run.row; row < run.row + run.count; ++row) {
        const std::wstring text = Wide(Entries()[row]);
        InsertRow(static_cast<int>(row), text);
        Tally(measure.Width(text), +1);
      }
    }
  }
  ShowWidest();
}

void ChosenList::RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) {
  {
    const Measure measure(hwnd());
    for (const RowRun& run : runs) {
      for (std::size_t row = run.row; row < run.row + run.count; ++row) {
        Tally(measure.Width(Wide(Entries()[row])), -1);
      }
    }
  }
  change();
  {
    const RedrawOff quiet(hwnd());
    for (const RowRun& run : runs) {
      for (std::size_t k = 0; k < run.count; ++k) DeleteRow(static_cast<int>(run.row));
    }
  }
  ShowWidest();
}

void ChosenList::RemoveAll(const std::function<void()>& change) {
  change();
  DeleteAllRows();
  widths_.clear();
  ShowWidest();
}

}  // namespace quandor::winui
