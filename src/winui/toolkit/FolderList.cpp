// SPDX-License-Identifier: MIT
#include "winui/toolkit/FolderList.h"

#include <commctrl.h>

#include <algorithm>

namespace quandor::winui {

bool FolderList::Create(Window& parent, const char* name, const TwipsRect& place,
                        VolumeSource& volumes) {
  state_.emplace(volumes, View());
  state_->onChange = [this] {
    if (onChange) onChange();
  };
  state_->onOpenFailed = [this](const ListError& error) {
    if (onOpenFailed) onOpenFailed(error);
  };
  font_ = parent.Font();
  if (!TextList::Create(parent, name, place, false, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS))
    return false;
  return SetWindowSubclass(hwnd(), &FolderList::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) !=
         0;
}

void FolderList::ShowRows(const std::function<void()>& replace) {
  replace();
  std::vector<std::string> rows;
  rows.reserve(state_->RowCount());
  for (std::size_t row = 0; row < state_->RowCount(); ++row) rows.push_back(state_->RowLabel(row));
  Replace(std::move(rows));
}

void FolderList::HighlightRow(int row) {
  SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row < 0 ? 0 : row), 0);
}

namespace {

// A small folder picture, drawn as the classic folder list drew it: yellow, with a tab; an
// open folder shows its front flap lowered.
void DrawFolder(HDC dc, int x, int y, int size, bool open) {
  const int w = size, h = size * 3 / 4, top = y + (size - h) / 2;
  HBRUSH body = CreateSolidBrush(RGB(255, 216, 96));
  HPEN edge = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
  HGDIOBJ oldBrush = SelectObject(dc, body);
  HGDIOBJ oldPen = SelectObject(dc, edge);
  const POINT tab[] = {{x, top + 2}, {x + 1, top}, {x + w / 3, top}, {x + w / 3 + 2, top + 2}};
  Polygon(dc, tab, 4);
  Rectangle(dc, x, top + 2, x + w, top + h);
  if (open) {
    const POINT flap[] = {
        {x + 3, top + h / 2}, {x + w, top + h / 2}, {x + w - 3, top + h - 1}, {x, top + h - 1}};
    Polygon(dc, flap, 4);
  }
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(edge);
  DeleteObject(body);
}

}  // namespace

int FolderList::ItemHeight() const {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  return std::max<int>(metrics.tmHeight, GetSystemMetrics(SM_CYSMICON)) + 2;
}

void FolderList::DrawItem(const DRAWITEMSTRUCT& item) {
  if (item.itemID == static_cast<UINT>(-1)) return;
  const std::size_t row = item.itemID;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int icon = GetSystemMetrics(SM_CXSMICON);
  const int depth = row < state_->RowCount() ? state_->RowDepth(row) : 0;
  const std::wstring label = row < entries_.size() ? Wide(entries_[row]) : std::wstring();
  // A row deeper than the list is wide stops its indent where its name still shows whole (or
  // from its start, when even that is too wide): the indent alone would push it out of sight.
  SIZE name{};
  GetTextExtentPoint32W(item.hDC, label.c_str(), static_cast<int>(label.size()), &name);
  const int room = item.rcItem.right - item.rcItem.left - 2 - icon - 3 - name.cx - 2;
  const int indent = std::min(depth * (icon / 2 + 2), std::max(0, room));
  int x = item.rcItem.left + 2 + indent;
  DrawFolder(item.hDC, x, item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - icon) / 2, icon,
             state_->InChain(row));
  x += icon + 3;
  if (row < entries_.size()) {
    RECT text = item.rcItem;
    text.left = x;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, label.c_str(), static_cast<int>(label.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void FolderList::OnCommand(int code) {
  if (code == LBN_DBLCLK) {
    OpenRow(static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0)));
    return;
  }
  TextList::OnCommand(code);
}

LRESULT CALLBACK FolderList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FolderList*>(data);
  if (message == WM_GETDLGCODE && lParam &&
      reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
      reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN) {
    return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    self->OpenRow(static_cast<int>(SendMessageW(hwnd, LB_GETCURSEL, 0, 0)));
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &FolderList::Subclass, 1);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

}  // namespace quandor::winui
