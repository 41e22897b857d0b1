#pragma once
// SPDX-License-Identifier: MIT
// The browser's controls without widgets, over real folders: the drive and folder lists are
// the core's DriveListState and FolderListState, as in both front-ends, and the file list
// uses the same listing rules. Every step the handlers take is written to `events`, so a test
// can compare the order of nested rebuilds with the one the handlers must follow.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/BrowserControls.h"
#include "browser/ChosenListState.h"
#include "browser/DriveListState.h"
#include "browser/FolderListState.h"
#include "browser/MoveVolumes.h"

namespace quandor::test {

class RecordingBrowser : public BrowserControls {
 public:
  RecordingBrowser(VolumeSource& volumes, MessageBoxService& messages);

  std::string Drive() const override { return drives.Drive(); }
  ListError SetDrive(const std::string& pathOrDrive) override;
  void ShowDriveOf(const std::string& folderPath) override;
  std::string Folder() const override { return folders.Path(); }
  ListError SetFolder(const std::string& path) override;
  std::string Pattern() const override { return pattern; }
  void SetPattern(const std::string& text) override;
  ListError SetFileSpec(const std::string& spec) override;
  void ClearFiles() override;
  std::string FileFolder() const override { return fileFolder; }
  std::size_t FileMatches() const override { return fileMatches; }
  const std::vector<std::string>& FileNames() const override { return files; }
  const ListedOrigins& FileOrigins() const override { return fileOrigins; }
  std::vector<std::int16_t> SelectedFiles() const override;
  void ClearFileSelection() override;
  const ChosenListState& Chosen() const override { return chosenList; }
  std::vector<std::int16_t> SelectedChosen() const override;
  void AddChosen(ChosenBatch batch) override;
  void RemoveChosen(const std::vector<std::int16_t>& rows) override;
  void ClearChosen() override;
  void ClearChosenSelection() override;
  std::size_t ChosenLimit() const override { return chosenLimit; }
  void Settle() override { events.push_back("settle"); }
  MessageBoxService& Messages() override;
  MoveReadings& Move() override { return move; }

  // Puts the lists on a folder without running any handler (the starting state of a test).
  void Place(const std::string& folderPath, const std::string& patternText = "*.*");
  // Marks the file-list entries with these names as selected.
  void SelectFiles(const std::vector<std::string>& names);
  void SelectChosen(const std::vector<std::int16_t>& rows);
  // Puts these entries (with unknown origins) into the chosen-files list, marked as given,
  // without running any handler.
  void HoldChosen(const std::vector<std::string>& entries, const std::vector<bool>& marks);
  // The events that gave the file list a spec, in order.
  std::vector<std::string> Specs() const;

  std::string pattern = "*.*";
  std::vector<std::string> files;
  ListedOrigins fileOrigins;
  std::string fileFolder;  // the folder the file list's last spec named
  std::size_t fileMatches = 0;
  std::vector<bool> fileSelected;
  std::size_t chosenLimit = kMaxListEntries;
  std::size_t fileLimit = kMaxListEntries;
  // "drive <root>", "folder <path>", "spec <spec>", "refused <spec>", "box <text>",
  // "pattern <text>", "settle", and "shows drive <root>" when the drive list follows the
  // folder to another drive
  std::vector<std::string> events;
  // The folders read from the system, in order.
  std::vector<std::string> reads;
  MoveReadings move;
  // What the drive and folder lists show: the captions, the current drive's row and the
  // highlighted folder row, as a toolkit would draw them.
  std::vector<std::string> driveCaptions;
  int driveRow = -1;
  int folderRow = -1;

 private:
  class Views : public DriveListView, public FolderListView {
   public:
    explicit Views(RecordingBrowser& owner) : owner_(owner) {}
    void ShowDrives(const std::vector<std::string>& captions, int current) override {
      owner_.driveCaptions = captions;
      owner_.driveRow = current;
    }
    void ShowCurrent(int current) override { owner_.driveRow = current; }
    void ShowRows(const std::function<void()>& replace) override { replace(); }
    void HighlightRow(int row) override { owner_.folderRow = row; }

   private:
    RecordingBrowser& owner_;
  };

  // The chosen-files list's rows as a control would keep them: marks that follow them.
  class ChosenRows : public ChosenListView {
   public:
    void InsertRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override {
      change();
      marks.Inserted(runs);
    }
    void RemoveRows(const std::vector<RowRun>& runs, const std::function<void()>& change) override {
      change();
      marks.Removed(runs);
    }
    void RemoveAll(const std::function<void()>& change) override {
      change();
      marks.Clear();
    }
    ChosenMarks marks;
  };

  VolumeSource& volumes_;
  MoveVolumes moveVolumes_{volumes_, move};  // as a window reads them: once per move
  Views views_{*this};
  bool placing_ = false;  // Place runs no handler

 public:
  DriveListState drives{moveVolumes_, views_};
  FolderListState folders{moveVolumes_, views_};

 private:
  ChosenRows chosenRows_;

 public:
  ChosenListState chosenList{chosenRows_};
  const std::vector<std::string>& chosen = chosenList.Entries();
  std::vector<bool>& chosenSelected = chosenRows_.marks.marks;  // by row

 private:
  MessageBoxService& messages_;
  std::unique_ptr<MessageBoxService> loggingBox_;
  class LoggingBox;
};

}  // namespace quandor::test
