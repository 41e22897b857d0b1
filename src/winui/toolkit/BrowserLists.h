#pragma once
// SPDX-License-Identifier: MIT
// The browser's controls as the core's handlers see them, on the Win32 lists.
#include "browser/BrowserControls.h"
#include "winui/toolkit/Controls.h"
#include "winui/toolkit/ChosenList.h"
#include "winui/toolkit/DriveList.h"
#include "winui/toolkit/FileList.h"
#include "winui/toolkit/FolderList.h"

namespace quandor::winui {

class BrowserLists : public BrowserControls {
 public:
  // The folder and file lists read their folders through `move`.
  BrowserLists(DriveList& drives, FolderList& folders, TextBox& pattern, FileList& files,
               ChosenList& chosen, MessageBoxService& messages, MoveReadings& move)
      : drives_(drives),
        folders_(folders),
        pattern_(pattern),
        files_(files),
        chosen_(chosen),
        messages_(messages),
        move_(move) {
    folders_.SetReadings(&move_);
    files_.move = &move_;
  }

  std::string Drive() const override { return drives_.Drive(); }
  ListError SetDrive(const std::string& pathOrDrive) override {
    return drives_.SetDrive(pathOrDrive);
  }
  void ShowDriveOf(const std::string& folder) override { drives_.ShowDriveOf(folder); }
  std::string Folder() const override { return folders_.Path(); }
  ListError SetFolder(const std::string& folder) override { return folders_.SetPath(folder); }
  std::string Pattern() const override { return pattern_.Text(); }
  void SetPattern(const std::string& text) override { pattern_.SetText(text); }
  ListError SetFileSpec(const std::string& spec) override { return files_.SetSpec(spec); }
  void ClearFiles() override { files_.Clear(); }
  std::string FileFolder() const override { return files_.Folder(); }
  std::size_t FileMatches() const override { return files_.Matched(); }
  const std::vector<std::string>& FileNames() const override { return files_.Entries(); }
  const ListedOrigins& FileOrigins() const override { return files_.Origins(); }
  std::vector<std::int16_t> SelectedFiles() const override { return files_.SelectedRows(); }
  void ClearFileSelection() override { files_.ClearSelection(); }
  const ChosenListState& Chosen() const override { return chosen_.State(); }
  std::vector<std::int16_t> SelectedChosen() const override { return chosen_.SelectedRows(); }
  void AddChosen(ChosenBatch batch) override { chosen_.Add(std::move(batch)); }
  void RemoveChosen(const std::vector<std::int16_t>& rows) override { chosen_.RemoveRows(rows); }
  void ClearChosen() override { chosen_.Clear(); }
  void ClearChosenSelection() override { chosen_.ClearSelection(); }
  std::size_t ChosenLimit() const override { return chosenLimit; }
  void Settle() override;
  MessageBoxService& Messages() override { return messages_; }
  MoveReadings& Move() override { return move_; }

  std::size_t chosenLimit = kMaxListEntries;  // smaller in tests

 private:
  DriveList& drives_;
  FolderList& folders_;
  TextBox& pattern_;
  FileList& files_;
  ChosenList& chosen_;
  MessageBoxService& messages_;
  MoveReadings& move_;
};

}  // namespace quandor::winui
