#pragma once
// SPDX-License-Identifier: MIT
// The folder list: the chain of folders down to the open one, then its sub-folders, drawn
// from the core's FolderListState.
#include <functional>
#include <string>
#include <utility>

#include "browser/FolderListState.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "winui/toolkit/TextList.h"

namespace quandor::winui {

class FolderList : public TextList, private FolderListView {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, VolumeSource& volumes);
  FolderListState& State() { return *state_; }
  const std::string& Path() const { return state_->Path(); }
  ListError SetPath(const std::string& path) { return state_->SetPath(path); }
  // The full path of each row (ancestors, the open folder, its sub-folders).
  std::vector<std::string> RowPaths() const { return state_->RowPaths(); }
  // Opens a row as the user does by double-click or Enter.
  void OpenRow(int row) { state_->OpenRow(row); }
  void OnCommand(int code) override;
  // Drawn as the Explorer draws a folder chain: an open folder for the chain down to the
  // current one, a closed one for its sub-folders, indented by depth.
  int ItemHeight() const override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;
  void SetReadings(MoveReadings* readings) { state_->SetReadings(readings); }

  std::function<void()> onChange;
  std::function<void(const ListError&)> onOpenFailed;

 private:
  FolderListView& View() { return *this; }
  void ShowRows(const std::function<void()>& replace) override;
  void HighlightRow(int row) override;
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  std::optional<FolderListState> state_;
  HFONT font_ = nullptr;
};

}  // namespace quandor::winui
