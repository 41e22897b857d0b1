#pragma once
// The browser's lists on Win32 controls: the drive list (a drop-down of drive letters with
// their volume labels), the folder list (the chain of folders down to the open one, then its
// sub-folders), the file list and the chosen-files list (list boxes with extended
// selection). Setting a drive or a folder from code runs onChange at once, inside the setter;
// a refused setting leaves the control as it was and returns the error.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "mainwindow/ListError.h"
#include "mainwindow/MoveMemory.h"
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
  std::size_t limit = kMaxListEntries;  // smaller in tests
  MoveMemory* move = nullptr;           // the running move's readings, where there is one

 private:
  std::string folder_;
  std::size_t matched_ = 0;
};

// Kept sorted by the names' order; new entries go in at the place the sorted merge gives
// them, so the marks of the entries already there stay with them. Files dragged from the
// Explorer onto it are handed to onFilesDropped (full paths, files only, never moved).
class ChosenList : public TextList {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, bool extendedSelection);
  void Add(std::vector<std::string> paths);
  void RemoveRows(const std::vector<std::int16_t>& rows);
  void Clear() { Replace({}); }

  std::function<void(const std::vector<std::string>& files)> onFilesDropped;

 private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

class FolderList : public TextList {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, VolumeSource& volumes);
  const std::string& Path() const { return path_; }
  ListError SetPath(const std::string& path);
  // The full path of each row (ancestors, the open folder, its sub-folders).
  const std::vector<std::string>& RowPaths() const { return rowPaths_; }
  // Opens a row as the user does by double-click or Enter.
  void OpenRow(int row);
  void OnCommand(int code) override;
  // Drawn as the Explorer draws a folder chain: an open folder for the chain down to the
  // current one, a closed one for its sub-folders, indented by depth.
  int ItemHeight() const override;
  void DrawItem(const DRAWITEMSTRUCT& item) override;

  std::function<void()> onChange;
  std::function<void(const ListError&)> onOpenFailed;
  MoveMemory* move = nullptr;  // the running move's readings, where there is one

 private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  VolumeSource* volumes_ = nullptr;
  std::string path_;
  std::vector<std::string> rowPaths_;
  std::vector<int> depths_;   // indentation of each row
  std::size_t openRows_ = 0;  // the first rows, the chain, show an open folder
  HFONT font_ = nullptr;
};

class DriveList : public Control {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, VolumeSource& volumes);
  const std::string& Drive() const { return drive_; }
  ListError SetDrive(const std::string& pathOrDrive);
  // Shows the drive that holds a folder, without the change handling.
  void ShowDriveOf(const std::string& folder);
  // Reads the drives again, keeping the current one.
  void Refresh();
  const std::vector<std::string>& Roots() const { return roots_; }
  // Chooses an entry as the user does.
  void Choose(int index);
  void OnCommand(int code) override;
  void Layout(UINT dpi) override;

  std::function<void()> onChange;

 private:
  void ShowCurrent();
  VolumeSource* volumes_ = nullptr;
  std::vector<std::string> roots_;
  std::string drive_;
};

}  // namespace quandor::winui
