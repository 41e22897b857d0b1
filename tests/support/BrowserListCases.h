#pragma once
// SPDX-License-Identifier: MIT
// The same browser cases for every holder of the drive, folder, file and chosen-files lists:
// the Qt lists, the Win32 lists and the tests' stand-in. Each test program instantiates them
// for its own, so a stand-in that drifts from the real lists fails here.
//
// A holder type L gives:
//   L(VolumeSource& system, MessageBoxService& boxes)  the lists over the system's volumes,
//                                                       read through the move (MoveVolumes)
//   void Start(const std::string& folder)              ShowStartFolder, then the handlers wired
//                                                       as the main window wires them
//   BrowserControls& Controls()
//   std::vector<std::string> DriveCaptions()           what the drive list shows
//   int DriveRow()                                     its marked entry
//   void ChooseDrive(int row)                          as the user chooses an entry
//   std::vector<std::string> FolderRows()              the full path of each folder row
//   int FolderHighlight()                              the folder list's highlighted row
//   void OpenFolderRow(int row)                        as the user double-clicks a row
//   void SelectFileRows(std::vector<int> rows)          marks these file-list rows
//   void SelectChosenRows(std::vector<int> rows)        marks these chosen-files rows
//   void DropFiles(std::vector<std::string> paths)     as a file manager drops them on the
//                                                       chosen-files list, which the main
//                                                       window wires to lstFileList_OLEDragDrop
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/BrowserControls.h"
#include "browser/BrowserHandlers.h"
#include "browser/DriveListState.h"
#include "browser/PathRules.h"
#include "browser/PathSpec.h"
#include "platform/Folders.h"
#include "platform/Paths.h"
#include "platform/SystemText.h"
#include "support/FileProbe.h"
#include "support/PlatformFacts.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/StoppedShare.h"
#include "support/TempDir.h"

namespace quandor::test {

// The start of a window's browser: ShowStartFolder, then the lists' callbacks wired to the
// handlers, as both main windows wire them.
template <typename DriveList, typename FolderList, typename ChosenList>
void StartBrowser(BrowserControls& controls, DriveList& drives, FolderList& folders,
                  ChosenList& chosen, const std::string& folder) {
  browser::ShowStartFolder(controls, folder, folder);
  drives.onChange = [&controls] { browser::Drive1_Change(controls); };
  folders.onChange = [&controls] { browser::Dir1_Change(controls); };
  folders.onOpenFailed = [&controls](const ListError& error) {
    browser::Dir1_OpenFailed(controls, error);
  };
  chosen.onFilesDropped = [&controls](const std::vector<std::string>& files) {
    browser::lstFileList_OLEDragDrop(controls, files);
  };
}

inline bool ListsOnWindows() { return platform::NativePathStyle() == platform::PathStyle::Windows; }

// Two drives (the second one mounted only when a case says so), a drive that cannot be read,
// and a work folder on the first. On Linux the drives are folders of a temporary folder given
// as mount points ("/" left out, so that a path on a drive not yet read names no drive); on Windows
// the temporary folder's drive, another real one and a letter that names no real drive.
template <typename L>
class BrowserListCases : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto join = [](const std::string& folder, const std::string& name) {
      return GuardedJoin(folder, name, PatternText::Untrimmed);
    };
    if (ListsOnWindows()) {
      driveA = temp.str().substr(0, 3);
      for (char letter = 'C'; letter <= 'Z' && driveB.empty(); ++letter) {
        const std::string root = std::string(1, letter) + ":\\";
        if (letter == StoppedShareLetter()) continue;
        if (letter != driveA[0] && platform::FolderReadError(root) == 0) driveB = root;
      }
      unreadable = "Q:\\";
      work = join(temp.str(), "work");
    } else {
      driveA = join(temp.str(), "volA");
      driveB = join(temp.str(), "volB");
      unreadable = join(temp.str(), "volU");
      work = join(driveA, "work");
      temp.Write("volB/b.txt");
      temp.Write("volU/u.txt");
    }
    volumes.Add(driveA, "A");
    volumes.Add(unreadable);
    volumes.MakeUnreadable(unreadable, NotReadyError());
    const std::string prefix = ListsOnWindows() ? "" : "volA/";
    for (const char* name : {"work/a.txt", "work/b.txt", "work/C.doc", "work/Beta/x",
                             "work/alpha/x", "work/.hidden/x"}) {
      temp.Write(prefix + name);
    }
    MarkHidden(join(work, ".hidden"));
    // Linux: a name that is a symbolic link, which the lists' origins tell.
    if (!ListsOnWindows()) {
      std::filesystem::create_symlink("a.txt", FromUtf8(EntryPath(work, "link.txt")));
    }
    lists = std::make_unique<L>(volumes, boxes);
    lists->Start(work);
    ASSERT_EQ(Controls().Folder(), work);
  }

  BrowserControls& Controls() { return lists->Controls(); }
  int RowOf(const std::vector<std::string>& rows, const std::string& entry) {
    const auto it = std::find(rows.begin(), rows.end(), entry);
    return it == rows.end() ? -1 : static_cast<int>(it - rows.begin());
  }
  std::vector<std::string> Roots() {
    std::vector<std::string> roots;
    for (const Volume& volume : volumes.Volumes()) roots.push_back(volume.root);
    return roots;
  }

  TempDir temp;
  ScriptedVolumes volumes;
  ScriptedMessageBox boxes;
  std::unique_ptr<L> lists;
  std::string driveA, driveB, unreadable, work;
};

TYPED_TEST_SUITE_P(BrowserListCases);

// The files every case starts with, in the lists' order: the link only on Linux.
inline std::vector<std::string> WorkFiles() {
  std::vector<std::string> files{"a.txt", "b.txt", "C.doc"};
  if (!ListsOnWindows()) files.push_back("link.txt");
  return files;
}

TYPED_TEST_P(BrowserListCases, TheDriveListShowsEveryDriveAndMovesToTheDriveOfAPath) {
  std::vector<std::string> captions;
  for (const Volume& volume : this->volumes.Volumes()) {
    captions.push_back(DriveCaption(volume));
  }
  EXPECT_EQ(this->lists->DriveCaptions(), captions);
  EXPECT_EQ(this->Controls().Drive(), this->driveA);
  EXPECT_EQ(this->lists->DriveRow(), this->RowOf(this->Roots(), this->driveA));

  // The drive it is on already: nothing runs, the folder stays.
  ASSERT_FALSE(this->Controls().SetDrive(this->work));
  EXPECT_EQ(this->Controls().Folder(), this->work);
  // A text that names no drive is refused and changes nothing.
  const ListError refused = this->Controls().SetDrive("relative");
  EXPECT_TRUE(refused);
  EXPECT_FALSE(refused.text.empty());
  EXPECT_EQ(this->Controls().Drive(), this->driveA);
  EXPECT_EQ(this->Controls().Folder(), this->work);
  EXPECT_TRUE(this->boxes.shown.empty());
}

TYPED_TEST_P(BrowserListCases, ADriveThatCameSinceTheListWasReadIsFoundAndShownAtItsRoot) {
  if (this->driveB.empty()) GTEST_SKIP() << "no second readable drive";
  this->volumes.Add(this->driveB, "B");
  ASSERT_FALSE(this->Controls().SetDrive(this->driveB));
  EXPECT_EQ(this->Controls().Drive(), this->driveB);
  EXPECT_EQ(this->lists->DriveRow(), this->RowOf(this->Roots(), this->driveB));
  EXPECT_EQ(this->lists->DriveCaptions().size(), this->Roots().size());
  EXPECT_EQ(this->Controls().Folder(), DriveRoot(this->driveB));
  // Back by a path: its drive's root, not the folder last used there.
  ASSERT_FALSE(this->Controls().SetDrive(this->work));
  EXPECT_EQ(this->Controls().Folder(), DriveRoot(this->driveA));
  EXPECT_TRUE(this->boxes.shown.empty());
}

TYPED_TEST_P(BrowserListCases, ChoosingADriveThatCannotBeReadTellsItAndPutsTheListsBack) {
  const std::vector<std::string> filesBefore = this->Controls().FileNames();
  this->lists->ChooseDrive(this->RowOf(this->Roots(), this->unreadable));
  EXPECT_EQ(
      this->boxes.shown,
      (std::vector<ShownBox>{{platform::ErrorText(NotReadyError()), 16, "ファイルノルバス"}}));
  EXPECT_EQ(this->Controls().Drive(), this->driveA);
  EXPECT_EQ(this->lists->DriveRow(), this->RowOf(this->Roots(), this->driveA));
  EXPECT_EQ(this->Controls().Folder(), this->work);
  EXPECT_EQ(this->Controls().FileNames(), filesBefore);
}

TYPED_TEST_P(BrowserListCases, ShowingTheDriveOfAFolderMarksItWithoutTheChangeHandling) {
  this->Controls().ShowDriveOf(this->unreadable);
  EXPECT_EQ(this->Controls().Drive(), this->unreadable);
  EXPECT_EQ(this->lists->DriveRow(), this->RowOf(this->Roots(), this->unreadable));
  EXPECT_EQ(this->Controls().Folder(), this->work);
  EXPECT_TRUE(this->boxes.shown.empty());
}

TYPED_TEST_P(BrowserListCases, TheFolderRowsAreTheChainThenTheVisibleSubFolders) {
  std::vector<std::string> rows;
  for (const FolderStep& step : FolderChain(this->work)) rows.push_back(step.path);
  const int current = static_cast<int>(rows.size()) - 1;
  rows.push_back(EntryPath(this->work, "alpha"));
  rows.push_back(EntryPath(this->work, "Beta"));
  EXPECT_EQ(this->lists->Controls().Folder(), this->work);
  EXPECT_EQ(this->lists->FolderRows(), rows);
  EXPECT_EQ(this->lists->FolderHighlight(), current);
}

// One folder change, from code or by the user, is one move: the volumes and the folder are
// read from the system once, for the folder list and the change handling after it.
TYPED_TEST_P(BrowserListCases, AFolderChangeReadsTheVolumesAndTheFolderOnce) {
  std::vector<std::string> reads;
  this->Controls().Move().onSystemRead = [&](const std::string& folder) {
    reads.push_back(folder);
  };
  const std::string alpha = EntryPath(this->work, "alpha");
  this->volumes.listings = 0;
  ASSERT_FALSE(this->Controls().SetFolder(alpha));
  EXPECT_EQ(this->Controls().Folder(), alpha);
  EXPECT_EQ(this->volumes.listings, 1);
  EXPECT_EQ(reads, std::vector<std::string>{alpha});

  this->volumes.listings = 0;
  reads.clear();
  this->lists->OpenFolderRow(this->RowOf(this->lists->FolderRows(), this->work));
  EXPECT_EQ(this->Controls().Folder(), this->work);
  EXPECT_EQ(this->volumes.listings, 1);
  EXPECT_EQ(reads, std::vector<std::string>{this->work});
  EXPECT_TRUE(this->boxes.shown.empty());
}

TYPED_TEST_P(BrowserListCases, ARowThatWillNotOpenIsToldAndTheHighlightGoesBackToTheFolder) {
  const std::string beta = EntryPath(this->work, "Beta");
  std::filesystem::remove_all(FromUtf8(beta));  // gone since it was listed
  const int current = this->lists->FolderHighlight();
  this->lists->OpenFolderRow(this->RowOf(this->lists->FolderRows(), beta));
  ASSERT_EQ(this->boxes.shown.size(), 1u);
  EXPECT_EQ(this->boxes.shown[0].style, 16);
  EXPECT_EQ(this->Controls().Folder(), this->work);
  EXPECT_EQ(this->lists->FolderHighlight(), current);
}

// ---- the file list -----------------------------------------------------------------------

TYPED_TEST_P(BrowserListCases, TheFileListShowsTheFilesOfItsSpecsFolderWithWhatTheyWere) {
  BrowserControls& c = this->Controls();
  EXPECT_EQ(c.FileNames(), WorkFiles());
  EXPECT_EQ(c.FileFolder(), this->work);

  ASSERT_FALSE(c.SetFileSpec(PlainJoin(this->work, "*.TXT")));
  std::vector<std::string> texts{"a.txt", "b.txt"};
  if (!ListsOnWindows()) texts.push_back("link.txt");
  EXPECT_EQ(c.FileNames(), texts);
  EXPECT_EQ(c.FileMatches(), texts.size());
  // What each row was when read: Linux knows the folder and which names are links.
  const ListedOrigins& origins = c.FileOrigins();
  EXPECT_EQ(origins.linkRows, ListsOnWindows() ? std::vector<std::size_t>{}
                                               : std::vector<std::size_t>{2});
  EXPECT_EQ(origins.folder.Known(), !ListsOnWindows());

  // Split at the last separator: a pattern may name a sub-folder, and its files are listed.
  const std::string alpha = EntryPath(this->work, "alpha");
  ASSERT_FALSE(c.SetFileSpec(this->work + Separator() + "alpha" + Separator() + "*"));
  EXPECT_EQ(c.FileNames(), std::vector<std::string>{"x"});
  EXPECT_EQ(c.FileFolder(), alpha);

  // The other slash is part of the pattern: Windows refuses it (no name holds "/") and the
  // list stays; on Linux a backslash is a character of a name, and none matches.
  const char other = ListsOnWindows() ? '/' : '\\';
  const ListError slashed =
      c.SetFileSpec(this->work + Separator() + "alpha" + other + "*");
  EXPECT_EQ(static_cast<bool>(slashed), ListsOnWindows());
  EXPECT_EQ(c.FileFolder(), ListsOnWindows() ? alpha : this->work);
  EXPECT_EQ(c.FileNames(), ListsOnWindows() ? std::vector<std::string>{"x"}
                                            : std::vector<std::string>{});

  // A folder that is not there: refused, the list as it was.
  ASSERT_FALSE(c.SetFileSpec(PlainJoin(this->work, "*.doc")));
  EXPECT_TRUE(c.SetFileSpec(PlainJoin(EntryPath(this->work, "missing"), "*.*")));
  EXPECT_EQ(c.FileNames(), std::vector<std::string>{"C.doc"});
  EXPECT_EQ(c.FileFolder(), this->work);
}

// ---- the chosen-files list ----------------------------------------------------------------

// Each entry keeps the origin its file had in the file list, and a mark stays with its entry,
// through an add that puts entries before it and through a removal.
TYPED_TEST_P(BrowserListCases, ChosenEntriesKeepTheirOriginsAndMarksThroughAddsAndRemovals) {
  BrowserControls& c = this->Controls();
  const auto path = [&](const char* name) { return EntryPath(this->work, name); };
  const auto links = [&] {
    std::vector<bool> flags;
    for (const platform::ChosenOrigin& origin : c.ChosenOrigins()) flags.push_back(origin.link);
    return flags;
  };
  const bool onLinux = !ListsOnWindows();
  std::vector<int> rows{2};  // C.doc
  if (onLinux) rows.push_back(3);  // link.txt
  this->lists->SelectFileRows(rows);
  browser::cmdAdd_Click(c);
  std::vector<std::string> entries{path("C.doc")};
  std::vector<bool> linked{false};
  if (onLinux) entries.push_back(path("link.txt")), linked.push_back(true);
  ASSERT_EQ(c.ChosenEntries(), entries);
  EXPECT_EQ(links(), linked);
  EXPECT_TRUE(c.SelectedFiles().empty());
  for (const platform::ChosenOrigin& origin : c.ChosenOrigins()) {
    EXPECT_TRUE(origin.folder.SameAs(c.FileOrigins().folder));
  }

  // C.doc marked; a.txt and b.txt come in before it.
  this->lists->SelectChosenRows({0});
  this->lists->SelectFileRows({0, 1});
  browser::cmdAdd_Click(c);
  entries.insert(entries.begin(), {path("a.txt"), path("b.txt")});
  linked.insert(linked.begin(), {false, false});
  ASSERT_EQ(c.ChosenEntries(), entries);
  EXPECT_EQ(links(), linked);
  EXPECT_EQ(c.SelectedChosen(), std::vector<std::int16_t>{2});

  // a.txt and C.doc marked and removed: the rest keep their origins.
  this->lists->SelectChosenRows({0});
  browser::cmdErase_Click(c);
  entries = {path("b.txt")};
  linked = {false};
  if (onLinux) entries.push_back(path("link.txt")), linked.push_back(true);
  EXPECT_EQ(c.ChosenEntries(), entries);
  EXPECT_EQ(links(), linked);
  EXPECT_TRUE(c.SelectedChosen().empty());

  // Rows outside the list are skipped, a repeated row is removed once.
  c.RemoveChosen({-1, 0, 0, 99});
  entries.erase(entries.begin());
  linked.erase(linked.begin());
  EXPECT_EQ(c.ChosenEntries(), entries);
  EXPECT_EQ(links(), linked);
  browser::cmdAllErase_Click(c);
  EXPECT_TRUE(c.ChosenEntries().empty());
  EXPECT_TRUE(c.ChosenOrigins().empty());
}

// A drop adds what stamping can set, regular files (through a link too), once each; folders,
// what is gone, FIFOs and devices are left out.
TYPED_TEST_P(BrowserListCases, ADropAddsTheRegularFilesAmongWhatIsDropped) {
  BrowserControls& c = this->Controls();
  const auto path = [&](const char* name) { return EntryPath(this->work, name); };
  std::vector<std::string> dropped{path("b.txt"), EntryPath(this->work, "alpha"), path("gone.txt"),
                                   path("a.txt")};
  std::vector<std::string> entries{path("a.txt"), path("b.txt")};
  if (!ListsOnWindows()) {
    dropped.push_back(path("link.txt"));
    entries.push_back(path("link.txt"));
  }
  for (const std::string& odd : NeitherFileNorFolder(this->work)) dropped.push_back(odd);
  this->lists->DropFiles(dropped);
  EXPECT_EQ(c.ChosenEntries(), entries);
  ASSERT_EQ(c.ChosenOrigins().size(), entries.size());
  EXPECT_EQ(c.ChosenOrigins().back().link, !ListsOnWindows());
  this->lists->DropFiles({path("a.txt")});
  EXPECT_EQ(c.ChosenEntries(), entries);
  EXPECT_EQ(c.Folder(), this->work);
  EXPECT_TRUE(this->boxes.shown.empty());
}

REGISTER_TYPED_TEST_SUITE_P(BrowserListCases, TheDriveListShowsEveryDriveAndMovesToTheDriveOfAPath,
                            ADriveThatCameSinceTheListWasReadIsFoundAndShownAtItsRoot,
                            ChoosingADriveThatCannotBeReadTellsItAndPutsTheListsBack,
                            ShowingTheDriveOfAFolderMarksItWithoutTheChangeHandling,
                            TheFolderRowsAreTheChainThenTheVisibleSubFolders,
                            AFolderChangeReadsTheVolumesAndTheFolderOnce,
                            ARowThatWillNotOpenIsToldAndTheHighlightGoesBackToTheFolder,
                            TheFileListShowsTheFilesOfItsSpecsFolderWithWhatTheyWere,
                            ChosenEntriesKeepTheirOriginsAndMarksThroughAddsAndRemovals,
                            ADropAddsTheRegularFilesAmongWhatIsDropped);

}  // namespace quandor::test
