// SPDX-License-Identifier: MIT
// The browser cases on the tests' stand-in, which the handler tests use.
#include "support/BrowserListCases.h"

#include "support/RecordingBrowser.h"

namespace quandor::test {
namespace {

class FakeLists {
 public:
  FakeLists(VolumeSource& system, MessageBoxService& boxes) : browser_(system, boxes) {}
  void Start(const std::string& folder) { browser_.Place(folder); }
  BrowserControls& Controls() { return browser_; }
  std::vector<std::string> DriveCaptions() { return browser_.driveCaptions; }
  int DriveRow() { return browser_.driveRow; }
  void ChooseDrive(int row) { browser_.drives.Choose(row); }
  std::vector<std::string> FolderRows() { return browser_.folders.RowPaths(); }
  int FolderHighlight() { return browser_.folderRow; }
  void OpenFolderRow(int row) {
    browser_.folderRow = row;  // the user's click highlights the row first
    browser_.folders.OpenRow(row);
  }
  void SelectFileRows(const std::vector<int>& rows) {
    for (int row : rows) browser_.fileSelected.at(static_cast<std::size_t>(row)) = true;
  }
  void SelectChosenRows(const std::vector<int>& rows) {
    for (int row : rows) browser_.SelectChosen({static_cast<std::int16_t>(row)});
  }
  // What a toolkit's list hands on of a drop.
  void DropFiles(const std::vector<std::string>& paths) {
    browser::lstFileList_OLEDragDrop(browser_, ChosenListState::DroppableFiles(paths));
  }

 private:
  RecordingBrowser browser_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(RecordingBrowser, BrowserListCases, FakeLists);

}  // namespace
}  // namespace quandor::test
