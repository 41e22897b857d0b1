// SPDX-License-Identifier: MIT
#include "support/RecordingBrowser.h"

#include <algorithm>

#include "browser/BrowserHandlers.h"
#include "browser/FileListing.h"
#include "browser/NameOrder.h"
#include "browser/PathRules.h"
#include "browser/PathSpec.h"
#include "platform/Paths.h"

namespace quandor::test {

// Writes each box into the event log before the test's own service sees it.
class RecordingBrowser::LoggingBox : public MessageBoxService {
 public:
  explicit LoggingBox(RecordingBrowser& owner) : owner_(owner) {}
  int Show(const std::string& text, int style, const std::string& title) override {
    owner_.events.push_back("box " + text);
    return owner_.messages_.Show(text, style, title);
  }

 private:
  RecordingBrowser& owner_;
};

RecordingBrowser::RecordingBrowser(VolumeSource& volumes, MessageBoxService& messages)
    : volumes_(volumes), messages_(messages), loggingBox_(std::make_unique<LoggingBox>(*this)) {
  move.onSystemRead = [this](const std::string& folderPath) { reads.push_back(folderPath); };
  folders.SetReadings(&move);
  drives.Refresh();
  drives.onChange = [this] {
    if (placing_) return;
    events.push_back("drive " + Drive());
    browser::Drive1_Change(*this);
  };
  folders.onChange = [this] {
    if (placing_) return;
    events.push_back("folder " + Folder());
    browser::Dir1_Change(*this);
  };
  folders.onOpenFailed = [this](const ListError& error) { browser::Dir1_OpenFailed(*this, error); };
}

MessageBoxService& RecordingBrowser::Messages() { return *loggingBox_; }

ListError RecordingBrowser::SetDrive(const std::string& pathOrDrive) {
  return drives.SetDrive(pathOrDrive);
}

void RecordingBrowser::ShowDriveOf(const std::string& folderPath) {
  const std::string before = Drive();
  drives.ShowDriveOf(folderPath);
  if (Drive() != before) events.push_back("shows drive " + Drive());
}

ListError RecordingBrowser::SetFolder(const std::string& path) { return folders.SetPath(path); }

void RecordingBrowser::SetPattern(const std::string& text) {
  pattern = text;
  events.push_back("pattern " + text);
}

ListError RecordingBrowser::SetFileSpec(const std::string& spec) {
  FileListing listing = ListFilesForSpec(spec, fileLimit, &move);
  if (listing.error) {
    events.push_back("refused " + spec);
    return listing.error;
  }
  events.push_back("spec " + spec);
  files = std::move(listing.names);
  fileOrigins = std::move(listing.origins);
  fileFolder = std::move(listing.folder);
  fileMatches = listing.matched;
  fileSelected.assign(files.size(), false);
  return {};
}

void RecordingBrowser::ClearFiles() {
  files.clear();
  fileOrigins = {};
  fileMatches = 0;
  fileSelected.clear();
}

std::vector<std::int16_t> RecordingBrowser::SelectedFiles() const {
  std::vector<std::int16_t> rows;
  for (std::size_t i = 0; i < fileSelected.size(); ++i) {
    if (fileSelected[i]) rows.push_back(static_cast<std::int16_t>(i));
  }
  return rows;
}

void RecordingBrowser::ClearFileSelection() { fileSelected.assign(files.size(), false); }

std::vector<std::int16_t> RecordingBrowser::SelectedChosen() const {
  std::vector<std::int16_t> rows;
  for (std::size_t i = 0; i < chosenSelected.size(); ++i) {
    if (chosenSelected[i]) rows.push_back(static_cast<std::int16_t>(i));
  }
  return rows;
}

void RecordingBrowser::AddChosen(ChosenBatch batch) { chosenList.Add(std::move(batch)); }

void RecordingBrowser::RemoveChosen(const std::vector<std::int16_t>& rows) {
  chosenList.Remove(rows);
}

void RecordingBrowser::ClearChosen() { chosenList.Clear(); }

void RecordingBrowser::ClearChosenSelection() { chosenSelected.assign(chosen.size(), false); }

void RecordingBrowser::Place(const std::string& folderPath, const std::string& patternText) {
  placing_ = true;
  drives.SetDrive(folderPath);
  folders.SetPath(folderPath);
  placing_ = false;
  pattern = patternText;
  FileListing listing = ListFilesForSpec(GuardedJoin(Folder(), pattern), fileLimit);
  files = std::move(listing.names);
  fileOrigins = std::move(listing.origins);
  fileFolder = std::move(listing.folder);
  fileMatches = listing.matched;
  fileSelected.assign(files.size(), false);
  events.clear();
  reads.clear();
}

void RecordingBrowser::SelectFiles(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    const auto it = std::find(files.begin(), files.end(), name);
    if (it != files.end()) fileSelected[static_cast<std::size_t>(it - files.begin())] = true;
  }
}

void RecordingBrowser::SelectChosen(const std::vector<std::int16_t>& rows) {
  for (std::int16_t row : rows) chosenSelected.at(static_cast<std::size_t>(row)) = true;
}

void RecordingBrowser::HoldChosen(const std::vector<std::string>& entries,
                                  const std::vector<bool>& marks) {
  chosenList.Clear();
  chosenList.Add({entries});
  chosenSelected = marks;
  chosenSelected.resize(chosen.size(), false);
}

std::vector<std::string> RecordingBrowser::Specs() const {
  std::vector<std::string> specs;
  for (const std::string& event : events) {
    if (event.starts_with("spec ") || event.starts_with("refused ")) specs.push_back(event);
  }
  return specs;
}

}  // namespace quandor::test
