#pragma once
// SPDX-License-Identifier: MIT
// The list boxes under the browser's lists: entries kept as UTF-8 text beside the control.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

// Stops a list from repainting while many entries change.
class RedrawOff {
 public:
  explicit RedrawOff(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() {
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND list_;
};

// A list box whose entries are also kept as UTF-8 text, read back without asking the control.
class TextList : public Control {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool extendedSelection,
              DWORD moreStyle = 0);
  void OnCommand(int code) override;

  const std::vector<std::string>& Entries() const { return *texts_; }
  std::vector<std::int16_t> SelectedRows() const;  // ascending
  bool IsSelected(int row) const;
  void SetSelected(int row, bool selected);
  void ClearSelection();

  std::function<void()> onDblClick;
  std::function<void()> onSelChange;

 protected:
  void Replace(std::vector<std::string> entries);
  // For a list whose texts are held elsewhere (ShowTextsOf): the control's rows alone.
  void ShowTextsOf(const std::vector<std::string>& texts) { texts_ = &texts; }
  void InsertRow(int row, const std::string& text) { InsertRow(row, Wide(text)); }
  void InsertRow(int row, const std::wstring& text);
  void DeleteRow(int row);
  void DeleteAllRows();

  std::vector<std::string> entries_;

 private:
  // A message about the rows, handed straight to the list box's own procedure. What lies over
  // the control (a drop handler, the tooltip's relay) looks only at input, so it never needs
  // these messages, yet under Wine each such layer asks the window server for its data at
  // every message: an add of thousands of rows would pay that thousands of times.
  LRESULT RowMessage(UINT message, WPARAM wParam, LPARAM lParam) const;

  WNDPROC listProcedure_ = nullptr;  // the LISTBOX class's own
  const std::vector<std::string>* texts_ = &entries_;
};

}  // namespace quandor::winui
