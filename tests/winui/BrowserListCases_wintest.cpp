// SPDX-License-Identifier: MIT
// The browser cases on the Win32 lists of a window built from the main window's design,
// wired as the main window wires them.
#include "WinFixture.h"
#include "mainwindow/MainWindowDesign.h"
#include "browser/MoveVolumes.h"
#include "support/BrowserListCases.h"
#include "winui/toolkit/BrowserLists.h"
#include "winui/toolkit/Form.h"

namespace quandor::test {
namespace {

class ListsForm : public winui::Form {
 public:
  explicit ListsForm(VolumeSource& volumes) {
    Build(MainWindowDesign(), "lists", nullptr, &volumes);
  }
};

class Win32Lists {
 public:
  Win32Lists(VolumeSource& system, MessageBoxService& boxes)
      : volumes_(system, readings_),
        form_(volumes_),
        drives_(*form_.Get<winui::DriveList>("Drive1")),
        folders_(*form_.Get<winui::FolderList>("Dir1")),
        files_(*form_.Get<winui::FileList>("File1")),
        chosen_(*form_.Get<winui::ChosenList>("lstFileList")),
        controls_(drives_, folders_, *form_.Get<winui::TextBox>("txtFileName"), files_, chosen_,
                  boxes, readings_) {}

  void Start(const std::string& folder) {
    StartBrowser(controls_, drives_, folders_, chosen_, folder);
  }
  BrowserControls& Controls() { return controls_; }
  std::vector<std::string> DriveCaptions() {
    std::vector<std::string> captions;
    const auto count = SendMessageW(drives_.hwnd(), CB_GETCOUNT, 0, 0);
    for (WPARAM i = 0; i < static_cast<WPARAM>(count); ++i) {
      std::wstring text(
          static_cast<std::size_t>(SendMessageW(drives_.hwnd(), CB_GETLBTEXTLEN, i, 0)), L'\0');
      SendMessageW(drives_.hwnd(), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text.data()));
      captions.push_back(winui::Utf8(text));
    }
    return captions;
  }
  int DriveRow() { return static_cast<int>(SendMessageW(drives_.hwnd(), CB_GETCURSEL, 0, 0)); }
  void ChooseDrive(int row) {
    SendMessageW(drives_.hwnd(), CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    drives_.OnCommand(CBN_SELENDOK);
  }
  std::vector<std::string> FolderRows() { return folders_.RowPaths(); }
  int FolderHighlight() {
    return static_cast<int>(SendMessageW(folders_.hwnd(), LB_GETCURSEL, 0, 0));
  }
  void OpenFolderRow(int row) {
    SendMessageW(folders_.hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row), 0);
    folders_.OnCommand(LBN_DBLCLK);
  }
  void SelectFileRows(const std::vector<int>& rows) {
    for (int row : rows) files_.SetSelected(row, true);
  }
  void SelectChosenRows(const std::vector<int>& rows) {
    for (int row : rows) chosen_.SetSelected(row, true);
  }
  void DropFiles(const std::vector<std::string>& paths) {
    SendMessageW(chosen_.hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(DropOf(paths)), 0);
  }

 private:
  MoveReadings readings_;
  MoveVolumes volumes_;
  ListsForm form_;
  winui::DriveList& drives_;
  winui::FolderList& folders_;
  winui::FileList& files_;
  winui::ChosenList& chosen_;
  winui::BrowserLists controls_;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Win32Lists, BrowserListCases, Win32Lists);

}  // namespace
}  // namespace quandor::test
