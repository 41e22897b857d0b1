#pragma once
// SPDX-License-Identifier: MIT
// The browser's controls as the handlers see them, on the toolkit's widgets. The window
// builds one over its lists and wires the lists' callbacks to its handlers; the folder and
// file lists read their folders through the given move readings.
#include <QLineEdit>

#include "browser/BrowserControls.h"
#include "qtui/toolkit/ChosenList.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"

namespace quandor::qtui {

class BrowserWidgets : public BrowserControls {
 public:
  BrowserWidgets(DriveList& drives, FolderList& folders, QLineEdit& pattern, FileList& files,
                 ChosenList& chosen, MessageBoxService& messages, MoveReadings& move);

  std::string Drive() const override;
  ListError SetDrive(const std::string& pathOrDrive) override;
  void ShowDriveOf(const std::string& folder) override;
  std::string Folder() const override;
  ListError SetFolder(const std::string& folder) override;
  std::string Pattern() const override;
  void SetPattern(const std::string& text) override;
  ListError SetFileSpec(const std::string& spec) override;
  void ClearFiles() override;
  std::string FileFolder() const override;
  std::size_t FileMatches() const override;
  const std::vector<std::string>& FileNames() const override;
  const ListedOrigins& FileOrigins() const override { return files_.origins(); }
  std::vector<std::int16_t> SelectedFiles() const override;
  void ClearFileSelection() override;
  const ChosenListState& Chosen() const override { return chosen_.state(); }
  std::vector<std::int16_t> SelectedChosen() const override;
  void AddChosen(ChosenBatch batch) override;
  void RemoveChosen(const std::vector<std::int16_t>& rows) override;
  void ClearChosen() override;
  void ClearChosenSelection() override;
  std::size_t ChosenLimit() const override { return chosenLimit; }
  void Settle() override;
  MessageBoxService& Messages() override { return messages_; }
  MoveReadings& Move() override { return move_; }

  std::size_t chosenLimit = kMaxListEntries;  // smaller in tests

 private:
  DriveList& drives_;
  FolderList& folders_;
  QLineEdit& pattern_;
  FileList& files_;
  ChosenList& chosen_;
  MessageBoxService& messages_;
  MoveReadings& move_;
};

}  // namespace quandor::qtui
