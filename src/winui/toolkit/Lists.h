#pragma once
// SPDX-License-Identifier: MIT
// The browser's lists on Win32 controls: the drive list (a drop-down of drive letters with
// their volume labels) and the folder list (the chain of folders down to the open one, then
// its sub-folders) draw the core's DriveListState and FolderListState; the file list and the
// chosen-files list are list boxes with extended selection.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/ChosenFiles.h"
#include "browser/DriveListState.h"
#include "browser/FolderListState.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

// A list box whose entries are also kept as UTF-8 text, read back without asking the control.
class TextList : public Control {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool extendedSelection,
              DWORD moreStyle = 0);
  void OnCommand(int code) override;

  const std::vector<std::string>& Entries() const { return entries_; }
  std::vector<std::int16_t> SelectedRows() const;  // ascending
  bool IsSelected(int row) const;
  void SetSelected(int row, bool selected);
  void ClearSelection();

  std::function<void()> onDblClick;
  std::function<void()> onSelChange;

 protected:
  void Replace(std::vector<std::string> entries);
  void InsertAt(int row, const std::string& text);
  void RemoveAt(int row);

  std::vector<std::string> entries_;
};

class FileList : public TextList {
 public:
  // Rebuilds the list at once; a refused spec leaves it as it was.
  ListError SetSpec(const std::string& spec);
  void Clear();
  // The folder the last spec named, and how many files matched then (beyond the limit too).
  const std::string& Folder() const { return folder_; }
  std::size_t Matched() const { return matched_; }
  // What the shown names were when their folder was read.
  const ListedOrigins& Origins() const { return origins_; }
  std::size_t limit = kMaxListEntries;  // smaller in tests
  MoveReadings* move = nullptr;         // the running move's readings, where there is one

 private:
  std::string folder_;
  std::size_t matched_ = 0;
  ListedOrigins origins_;
};

// Kept sorted by the names' order, each entry with the origin the core gave it; new entries
// go in at the place the sorted merge gives them, so the marks of the entries already there
// stay with them. Files dragged from the Explorer onto it are handed to onFilesDropped (full
// paths, files only, never moved).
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
  std::vector<platform::ChosenOrigin> origins_;
};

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

class DriveList : public Control, private DriveListView {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, VolumeSource& volumes);
  DriveListState& State() { return *state_; }
  const std::string& Drive() const { return state_->Drive(); }
  ListError SetDrive(const std::string& pathOrDrive) { return state_->SetDrive(pathOrDrive); }
  // Shows the drive that holds a folder, without the change handling.
  void ShowDriveOf(const std::string& folder) { state_->ShowDriveOf(folder); }
  // Reads the drives again, keeping the current one.
  void Refresh() { state_->Refresh(); }
  const std::vector<std::string>& Roots() const { return state_->Roots(); }
  // Chooses an entry as the user does.
  void Choose(int index) { state_->Choose(index); }
  void OnCommand(int code) override;
  void Layout(UINT dpi) override;

  std::function<void()> onChange;

 private:
  DriveListView& View() { return *this; }
  void ShowDrives(const std::vector<std::string>& captions, int current) override;
  void ShowCurrent(int current) override;
  std::optional<DriveListState> state_;
};

}  // namespace quandor::winui
