// SPDX-License-Identifier: MIT
#include "winui/toolkit/TextList.h"

#include <algorithm>

namespace quandor::winui {

// Wraps a Win32 list box: creates it, turns its notifications into callbacks, and reads and
// changes its rows and selection. Replace fills the control and entries_ together, while
// InsertRow, DeleteRow and DeleteAllRows change the control alone, so whoever calls them keeps the
// texts in step. Create has to come first, as it also fetches the class procedure that RowMessage
// calls directly.
bool TextList::Create(Window& parent, const char* name, const TwipsRect& place,
                      bool extendedSelection, DWORD moreStyle) {
  DWORD style =
      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | moreStyle;
  if (extendedSelection) style |= LBS_EXTENDEDSEL;
  if (!CreateIn(parent, name, L"LISTBOX", "", style, WS_EX_CLIENTEDGE, place)) return false;
  listProcedure_ = reinterpret_cast<WNDPROC>(GetClassLongPtrW(hwnd(), GCLP_WNDPROC));
  return true;
}

void TextList::OnCommand(int code) {
  if (code == LBN_DBLCLK && onDblClick) onDblClick();
  if (code == LBN_SELCHANGE && onSelChange) onSelChange();
}

std::vector<std::int16_t> TextList::SelectedRows() const {
  std::vector<std::int16_t> rows;
  const auto count = SendMessageW(hwnd(), LB_GETSELCOUNT, 0, 0);
  if (count == LB_ERR) {  // a single-selection list
    const auto row = SendMessageW(hwnd(), LB_GETCURSEL, 0, 0);
    if (row != LB_ERR) rows.push_back(static_cast<std::int16_t>(row));
    return rows;
  }
  std::vector<int> items(static_cast<std::size_t>(count));
  if (count > 0) {
    SendMessageW(hwnd(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(items.data()));
  }
  for (int item : items) rows.push_back(static_cast<std::int16_t>(item));
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool TextList::IsSelected(int row) const {
  // LB_ERR is negative, so a row that does not exist counts as not selected.
  return SendMessageW(hwnd(), LB_GETSEL, static_cast<WPARAM>(row), 0) > 0;
}

void TextList::SetSelected(int row, bool selected) {
  SendMessageW(hwnd(), LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(row));
}

// Row -1 stands for every row; the message is meant for lists with multiple selection.
void TextList::ClearSelection() { SendMessageW(hwnd(), LB_SETSEL, FALSE, -1); }

void TextList::Replace(std::vector<std::string> entries) {
  const RedrawOff quiet(hwnd());
  SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
  std::size_t bytes = 0;
  // An upper bound, as UTF-16 never needs more units than UTF-8 has bytes: "é" counts (2 + 1) * 2
  // = 6 bytes and takes 4.
  for (const std::string& e : entries) bytes += (e.size() + 1) * sizeof(wchar_t);
  SendMessageW(hwnd(), LB_INITSTORAGE, entries.size(), static_cast<LPARAM>(bytes));
  for (const std::string& e : entries) {
    SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e).c_str()));
  }
  // Moved last, since the loops above still read the texts.
  entries_ = std::move(entries);
}

LRESULT TextList::RowMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
  if (!listProcedure_) return SendMessageW(hwnd(), message, wParam, lParam);
  return CallWindowProcW(listProcedure_, hwnd(), message, wParam, lParam);
}

void TextList::InsertRow(int row, const std::wstring& text) {
  RowMessage(LB_INSERTSTRING, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text.c_str()));
}

void TextList::DeleteRow(int row) { RowMessage(LB_DELETESTRING, static_cast<WPARAM>(row), 0); }

void TextList::DeleteAllRows() { SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0); }

}  // namespace quandor::winui
