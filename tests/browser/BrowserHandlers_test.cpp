// SPDX-License-Identifier: MIT
// The browser handlers over real folders, through a recording stand-in for the window's lists.
#include "browser/BrowserHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "browser/PathRules.h"
#include "browser/PathSpec.h"
#include "platform/Folders.h"
#include "platform/SystemText.h"
#include "support/BoxMeanwhile.h"
#include "support/RecordingBrowser.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/StoppedShare.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::RecordingBrowser;
using test::ShownBox;

bool OnWindows() { return platform::NativePathStyle() == platform::PathStyle::Windows; }

std::string Join(const std::string& folder, const std::string& name) {
  return GuardedJoin(folder, name, PatternText::Untrimmed);
}

// A readable drive letter other than the given one, or "" (Windows only).
std::string OtherReadableDrive(const std::string& notThis) {
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    const std::string root = std::string(1, letter) + ":\\";
    if (letter == test::StoppedShareLetter()) continue;
    if (letter != notThis[0] && platform::FolderReadError(root) == 0) return root;
  }
  return "";
}

// Two drives and a work folder on the first. On Linux the drives are folders of a temporary
// folder given as mount points, so their roots hold the test's own files; on Windows they are
// the temporary folder's drive and another real one.
class BrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (OnWindows()) {
      driveA = temp.str().substr(0, 3);
      driveB = OtherReadableDrive(driveA);
      work = Join(temp.str(), "work");
    } else {
      driveA = Join(temp.str(), "volA");
      driveB = Join(temp.str(), "volB");
      work = Join(driveA, "work");
      volumes.Add("/");
      temp.Write("volB/b.txt");
    }
    volumes.Add(driveA);
    if (!driveB.empty()) volumes.Add(driveB);
    for (const char* name : {"work/a.txt", "work/b.doc", "work/c.txt", "work/sub/s.txt"}) {
      Write(name);
    }
  }

  // Writes a file under the work folder's parent ("work/x" is in the work folder).
  std::string Write(const std::string& relative) {
    return temp.Write(OnWindows() ? relative : "volA/" + relative);
  }

  test::TempDir temp;
  test::ScriptedVolumes volumes;
  test::ScriptedMessageBox boxes;
  RecordingBrowser b{volumes, boxes};
  std::string driveA;
  std::string driveB;
  std::string work;
};

std::vector<std::string> Specs(std::initializer_list<std::string> specs) {
  std::vector<std::string> out;
  for (const std::string& spec : specs) out.push_back("spec " + spec);
  return out;
}

TEST_F(BrowserTest, ChoosingADriveShowsItsRootByAPlainThenAGuardedRebuild) {
  if (driveB.empty()) GTEST_SKIP() << "no second readable drive";
  b.Place(work, " *.txt");
  ASSERT_FALSE(b.SetDrive(driveB));
  const std::string root = DriveRoot(driveB);
  EXPECT_EQ(b.events, (std::vector<std::string>{"drive " + driveB, "folder " + root,
                                                "spec " + PlainJoin(root, "*.txt"),
                                                "spec " + GuardedJoin(root, "*.txt")}));
  EXPECT_EQ(b.Folder(), root);
  if (!OnWindows()) {
    EXPECT_EQ(b.files, std::vector<std::string>{"b.txt"});
  }

  // Back to the first drive: its root, not the folder last used there.
  ASSERT_FALSE(b.SetDrive(work));
  EXPECT_EQ(b.Drive(), driveA);
  EXPECT_EQ(b.Folder(), DriveRoot(driveA));
  EXPECT_TRUE(boxes.shown.empty());

  if (!OnWindows()) {
    // The root "/" ends in its separator: only the plain join doubles it.
    b.events.clear();
    ASSERT_FALSE(b.SetDrive("/"));
    EXPECT_EQ(b.events,
              (std::vector<std::string>{"drive /", "folder /", "spec //*.txt", "spec /*.txt"}));
  }
}

TEST_F(BrowserTest, AnUnreadableDriveIsReportedOnceAndAllThreeListsGoBack) {
  const std::string unreadable = driveB.empty() ? "Q:\\" : driveB;
  if (driveB.empty()) volumes.Add(unreadable);
  volumes.MakeUnreadable(unreadable, test::NotReadyError());
  b.Place(work, "*.txt");
  const std::vector<std::string> filesBefore = b.files;

  ASSERT_FALSE(b.SetDrive(unreadable));

  const std::string text = platform::ErrorText(test::NotReadyError());
  const std::string rootA = DriveRoot(driveA);
  EXPECT_EQ(b.events, (std::vector<std::string>{
                          "drive " + unreadable, "box " + text,
                          // the nested change back to the first drive
                          "drive " + driveA, "folder " + rootA, "spec " + PlainJoin(rootA, "*.txt"),
                          "spec " + GuardedJoin(rootA, "*.txt"), "settle",
                          // the saved folder, then the final rebuild
                          "folder " + work, "spec " + PlainJoin(work, "*.txt"), "settle",
                          "spec " + GuardedJoin(work, "*.txt")}));
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{text, 16, "ファイルノルバス"}}));
  EXPECT_EQ(b.Drive(), driveA);
  EXPECT_EQ(b.Folder(), work);
  EXPECT_EQ(b.files, filesBefore);
}

TEST_F(BrowserTest, ARefusedPlainRebuildIsReportedAndEmptiesTheFileList) {
  b.Place(work, "nowhere" + std::string(1, Separator()) + "*.*");
  b.files = {"a.txt"};
  ASSERT_FALSE(b.SetFolder(Join(work, "sub")));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].style, 16);
  EXPECT_EQ(boxes.shown[0].title, "ファイルノルバス");
  EXPECT_EQ(boxes.shown[0].text,
            platform::ErrorText(platform::FolderReadError(Join(Join(work, "sub"), "nowhere"))));
  EXPECT_TRUE(b.files.empty());
  EXPECT_EQ(b.Folder(), Join(work, "sub"));
}

TEST_F(BrowserTest, ADriveWhoseRebuildIsRefusedSaysSoOnceAndLeavesTheFileListEmpty) {
  if (driveB.empty()) GTEST_SKIP() << "no second readable drive";
  b.Place(work, "nowhere" + std::string(1, Separator()) + "*.*");
  ASSERT_FALSE(b.SetDrive(driveB));
  // The folder change's rebuild and the drive change's own meet the same fault: one box.
  EXPECT_EQ(b.Specs().size(), 2u);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].style, 16);
  EXPECT_EQ(b.Drive(), driveB);
  EXPECT_EQ(b.Folder(), DriveRoot(driveB));
  EXPECT_TRUE(b.files.empty());
}

TEST_F(BrowserTest, APatternTakesEffectAtEnterOrAFolderChange) {
  b.Place(work);
  b.SetPattern("  *.txt ");
  EXPECT_EQ(b.files, (std::vector<std::string>{"a.txt", "b.doc", "c.txt"}));

  int key = 'A';
  browser::txtFileName_KeyDown(b, key, 0);
  EXPECT_EQ(key, 'A');
  EXPECT_TRUE(b.Specs().empty());

  key = 13;
  browser::txtFileName_KeyDown(b, key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_EQ(b.Specs(), Specs({PlainJoin(work, "*.txt")}));
  EXPECT_EQ(b.files, (std::vector<std::string>{"a.txt", "c.txt"}));
  EXPECT_EQ(b.Pattern(), "  *.txt ");

  int character = 13;
  browser::txtFileName_KeyPress(character);
  EXPECT_EQ(character, 0);
  character = 'a';
  browser::txtFileName_KeyPress(character);
  EXPECT_EQ(character, 'a');

  b.SetPattern("*.doc");
  ASSERT_FALSE(b.SetFolder(Join(work, "sub")));
  EXPECT_EQ(b.Specs().back(), "spec " + Join(Join(work, "sub"), "*.doc"));
  EXPECT_TRUE(b.files.empty());
}

class GoToPathSpecTest : public BrowserTest {
 protected:
  // Starts on the second drive, so the spec's drive step is a real drive change.
  void StartOnOtherDrive() {
    if (driveB.empty()) GTEST_SKIP() << "no second readable drive";
    b.Place(DriveRoot(driveB));
  }
  std::vector<std::string> DriveStepEvents() const {
    const std::string rootA = DriveRoot(driveA);
    return {"drive " + driveA, "folder " + rootA, "spec " + PlainJoin(rootA, "*.*"),
            "spec " + GuardedJoin(rootA, "*.*"), "settle",
            // the folder step, still with the pattern box's old text
            "folder " + work, "spec " + PlainJoin(work, "*.*"), "settle", "pattern   *.txt"};
  }
};

TEST_F(GoToPathSpecTest, StartupVariantKeepsTheLeadingSpacesOfThePattern) {
  StartOnOtherDrive();
  if (IsSkipped()) return;
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "  *.txt"), browser::GoToVariant::Startup));
  auto expected = DriveStepEvents();
  expected.push_back("spec " + Join(work, "  *.txt"));
  EXPECT_EQ(b.events, expected);
  EXPECT_EQ(b.Pattern(), "  *.txt");
  EXPECT_EQ(b.files, (std::vector<std::string>{"a.txt", "c.txt"}));
}

TEST_F(GoToPathSpecTest, KeyVariantRunsTheEnterHandling) {
  StartOnOtherDrive();
  if (IsSkipped()) return;
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "  *.txt"), browser::GoToVariant::Key));
  auto expected = DriveStepEvents();
  expected.push_back("spec " + PlainJoin(work, "*.txt"));
  EXPECT_EQ(b.events, expected);
  EXPECT_EQ(b.Pattern(), "  *.txt");
}

TEST_F(GoToPathSpecTest, ABareDriveMeansItsRoot) {
  const std::string root = OnWindows() ? driveA : "/";
  b.Place(work);
  const std::string spec = root + "*.txt";
  ASSERT_TRUE(browser::GoToPathSpec(b, spec, browser::GoToVariant::Startup));
  EXPECT_EQ(b.Folder(), root);
  EXPECT_EQ(b.Specs().back(), "spec " + spec);
}

TEST_F(GoToPathSpecTest, StopsAtTheFirstFailure) {
  b.Place(work);
  // No separator: Windows moves the drive first; on Linux such a spec names no drive at all.
  const std::string otherDrive = driveB.empty() ? driveA : driveB;
  const std::string noSeparator = OnWindows() ? otherDrive.substr(0, 2) + "*.txt" : "*.txt";
  EXPECT_FALSE(browser::GoToPathSpec(b, noSeparator, browser::GoToVariant::Key));
  if (OnWindows()) {
    EXPECT_EQ(b.Drive(), otherDrive);
    EXPECT_EQ(b.events.back(), "settle");
    EXPECT_EQ(b.Pattern(), "*.*");
  } else {
    EXPECT_TRUE(b.events.empty());
  }

  b.Place(work);
  EXPECT_FALSE(browser::GoToPathSpec(b, Join(Join(work, "missing"), "*.txt"),
                                     browser::GoToVariant::Startup));
  EXPECT_EQ(b.events, std::vector<std::string>{"settle"});  // same drive: no change
  EXPECT_EQ(b.Pattern(), "*.*");
  EXPECT_EQ(b.Folder(), work);

  b.Place(work);

  const std::string noDrive = OnWindows() ? "Q:\\x\\*.*" : "relative/x/*.*";
  EXPECT_FALSE(browser::GoToPathSpec(b, noDrive, browser::GoToVariant::Startup));
  EXPECT_TRUE(b.events.empty());
  EXPECT_TRUE(boxes.shown.empty());
}

// ---- add and remove ----------------------------------------------------------------------

TEST_F(BrowserTest, AddSelectedTwiceLeavesOneEntryAndClearsTheSelection) {
  b.Place(work);
  b.SelectFiles({"c.txt", "a.txt"});
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), Join(work, "c.txt")}));
  EXPECT_TRUE(b.SelectedFiles().empty());
  b.SelectFiles({"a.txt"});
  browser::File1_DblClick(b);
  EXPECT_EQ(b.chosen.size(), 2u);
  EXPECT_TRUE(b.SelectedFiles().empty());
}

TEST_F(BrowserTest, AddAtARootJoinsWithOneSeparator) {
  b.Place(work);
  const std::string root = OnWindows() ? driveA : "/";
  b.fileFolder = root;
  b.files = {"x.txt"};
  b.fileSelected = {true};
  browser::cmdAdd_Click(b);
  b.fileSelected = {true};
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen, std::vector<std::string>{root + "x.txt"});
}

TEST_F(BrowserTest, SameNameFromTwoFoldersGivesTwoEntries) {
  Write("work/sub/a.txt");
  b.Place(work);
  b.SelectFiles({"a.txt"});
  browser::cmdAdd_Click(b);
  ASSERT_FALSE(b.SetFolder(Join(work, "sub")));
  b.SelectFiles({"a.txt"});
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen,
            (std::vector<std::string>{Join(work, "a.txt"), Join(Join(work, "sub"), "a.txt")}));
}

TEST_F(BrowserTest, AddWithNothingSelectedOrNothingListedChangesNothing) {
  b.Place(work);
  b.HoldChosen({Join(work, "z")}, {true});
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen, std::vector<std::string>{Join(work, "z")});
  EXPECT_TRUE(b.SelectedFiles().empty());
  EXPECT_EQ(b.SelectedChosen(), std::vector<std::int16_t>{0});

  b.Place(Join(work, "sub"), "*.none");
  ASSERT_TRUE(b.files.empty());
  browser::cmdAllAdd_Click(b);
  EXPECT_EQ(b.chosen.size(), 1u);
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BrowserTest, AddAllTakesEveryFileAndKeepsTheSelection) {
  b.Place(work);
  b.SelectFiles({"b.doc"});
  b.HoldChosen({Join(work, "a.txt"), Join(work, "zz")}, {false, true});
  browser::cmdAllAdd_Click(b);
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), Join(work, "b.doc"),
                                                Join(work, "c.txt"), Join(work, "zz")}));
  EXPECT_EQ(b.SelectedFiles(), std::vector<std::int16_t>{1});
  // Marks follow their entries through the merge.
  EXPECT_EQ(b.SelectedChosen(), std::vector<std::int16_t>{3});
}

// Windows: add selected compares the trimmed path with the entries as held, add all with the
// entries trimmed too. Linux compares exactly: a trailing space makes another file.
TEST_F(BrowserTest, TheDuplicateTestTrimsOnlyWhereNamesCannotEndInASpace) {
  // An entry that differs from a file's path only by a trailing space.
  const std::string spaced = Join(work, "a.txt") + " ";
  b.Place(work);
  b.HoldChosen({spaced}, {false});
  b.SelectFiles({"a.txt"});
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), spaced}));

  b.HoldChosen({spaced}, {false});
  browser::cmdAllAdd_Click(b);
  if (OnWindows()) {
    EXPECT_EQ(b.chosen,
              (std::vector<std::string>{spaced, Join(work, "b.doc"), Join(work, "c.txt")}));
  } else {
    EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), spaced, Join(work, "b.doc"),
                                                  Join(work, "c.txt")}));
  }
}

TEST_F(BrowserTest, AFileWhoseNameEndsInASpaceIsAddedOnceBesideItsNamesake) {
  if (OnWindows()) GTEST_SKIP() << "Windows names cannot end in a space";
  Write("work/a.txt ");
  b.Place(work);
  for (int round = 0; round < 2; ++round) {
    b.SelectFiles({"a.txt "});
    browser::cmdAdd_Click(b);
  }
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt ")}));
  for (int round = 0; round < 2; ++round) browser::cmdAllAdd_Click(b);
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), Join(work, "a.txt "),
                                                Join(work, "b.doc"), Join(work, "c.txt")}));
}

TEST_F(BrowserTest, RemoveSelectedTakesExactlyThoseAndClearsTheMarks) {
  b.Place(work);
  b.HoldChosen({"1", "2", "3", "4", "5"}, {true, false, true, false, true});
  browser::cmdErase_Click(b);
  EXPECT_EQ(b.chosen, (std::vector<std::string>{"2", "4"}));
  EXPECT_TRUE(b.SelectedChosen().empty());

  b.SelectChosen({1});
  browser::lstFileList_DblClick(b);
  EXPECT_EQ(b.chosen, std::vector<std::string>{"2"});

  browser::cmdErase_Click(b);  // nothing selected
  EXPECT_EQ(b.chosen, std::vector<std::string>{"2"});
  browser::cmdAllErase_Click(b);
  EXPECT_TRUE(b.chosen.empty());
}

TEST_F(BrowserTest, AnAddThatReachesTheLimitAddsWhatFitsAndSaysHowManyDidNot) {
  b.Place(work);
  b.chosenLimit = 3;
  b.HoldChosen({Join(work, "a.txt")}, {false});
  Write("work/d.txt");
  Write("work/e.txt");
  b.Place(work);
  browser::cmdAllAdd_Click(b);  // a.txt is there; b.doc and c.txt fit; d.txt, e.txt do not
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), Join(work, "b.doc"),
                                                Join(work, "c.txt")}));
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{"一覧に追加できるファイルは 32,767 個までです\r"
                                                 "2 個のファイルは追加されませんでした",
                                                 64, "ファイルノルバス"}}));
  // Full, and nothing new: no message.
  boxes.shown.clear();
  b.SelectFiles({"a.txt"});
  browser::cmdAdd_Click(b);
  EXPECT_TRUE(boxes.shown.empty());
  b.SelectFiles({"d.txt"});
  browser::cmdAdd_Click(b);
  EXPECT_EQ(b.chosen.size(), 3u);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(b.SelectedFiles().empty());
}

TEST_F(BrowserTest, DroppedFilesAreAddedSortedOnceAndLeaveTheBrowserAlone) {
  b.Place(work);
  const std::string sub = Join(work, "sub");
  browser::cmdAllAdd_Click(b);  // a.txt, b.doc, c.txt
  b.SelectFiles({"a.txt"});
  browser::lstFileList_OLEDragDrop(
      b, {Join(sub, "s.txt"), Join(work, "c.txt"), Join(sub, "s.txt"), Join(work, "a.txt")});
  EXPECT_EQ(b.chosen, (std::vector<std::string>{Join(work, "a.txt"), Join(work, "b.doc"),
                                                Join(work, "c.txt"), Join(sub, "s.txt")}));
  EXPECT_EQ(b.SelectedFiles().size(), 1u);  // the file list's selection is not the drop's
  EXPECT_EQ(b.Folder(), work);

  // The list's limit holds for a drop as for the add commands.
  b.chosenLimit = b.chosen.size() + 1;
  browser::lstFileList_OLEDragDrop(b, {Join(sub, "y.txt"), Join(sub, "x.txt")});
  EXPECT_EQ(b.chosen.size(), 5u);
  EXPECT_EQ(b.chosen.back(), Join(sub, "y.txt"));  // taken in the dropped order, then sorted
  EXPECT_EQ(boxes.shown.size(), 1u);
}

// ---- a pattern that names a sub-folder ----------------------------------------------------

TEST_F(BrowserTest, APatternNamingASubFolderAddsTheFilesOfThatFolder) {
  Write("work/s.txt");  // the same name in the folder the folder list shows
  const std::string sub = Join(work, "sub");
  b.Place(work, std::string("sub") + Separator() + "*.txt");
  int enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  ASSERT_EQ(b.files, std::vector<std::string>{"s.txt"});
  b.SelectFiles({"s.txt"});
  browser::cmdAdd_Click(b);
  browser::cmdAllAdd_Click(b);
  EXPECT_EQ(b.chosen, std::vector<std::string>{Join(sub, "s.txt")});
}

// A spec is split at its last separator only ("\" on Windows, "/" on Linux), by the jumps
// and the file list alike: the other slash belongs to the pattern. On Windows no name holds
// "/", so such a pattern is refused as one naming a drive is; on Linux "\" is a character
// of a name like any other.
TEST_F(BrowserTest, TheOtherSlashInASpecBelongsToThePatternForEveryMove) {
  const std::string data = Join(work, "data");
  const char other = OnWindows() ? '/' : '\\';
  const std::string pattern = std::string("a") + other + "b*.txt";
  Write("work/data/a/b1.txt");  // what a split at the other slash would list
  if (!OnWindows()) Write(std::string("work/data/a") + other + "b2.txt");
  const std::vector<std::string> listed =
      OnWindows() ? std::vector<std::string>{} : std::vector<std::string>{"a\\b2.txt"};
  const std::size_t refusals = OnWindows() ? 1 : 0;
  struct Occasion {
    const char* name;
    std::function<bool(RecordingBrowser&)> run;  // the move's result
    bool reached;                                // what it gives where the list refuses
    std::size_t boxes;                           // boxes where the list refuses
  };
  const std::string spec = Join(data, pattern);
  const std::vector<Occasion> occasions{
      {"function key",
       [&](RecordingBrowser& r) { return browser::GoToPathSpec(r, spec, browser::GoToVariant::Key); },
       true, refusals},
      {"Enter in the pattern box",
       [&](RecordingBrowser& r) {
         r.Place(data);
         r.pattern = pattern;  // typed, not yet entered
         int enter = 13;
         browser::txtFileName_KeyDown(r, enter, 0);
         return enter == 0;
       },
       true, refusals},
      {"last folder at start",
       [&](RecordingBrowser& r) {
         return browser::GoToPathSpec(r, spec, browser::GoToVariant::Startup);
       },
       !OnWindows(), 0},
  };
  for (const Occasion& occasion : occasions) {
    SCOPED_TRACE(occasion.name);
    test::ScriptedMessageBox told;
    RecordingBrowser r{volumes, told};
    r.Place(work);
    EXPECT_EQ(occasion.run(r), occasion.reached);
    EXPECT_EQ(r.Folder(), data);
    EXPECT_EQ(r.Pattern(), pattern);
    EXPECT_EQ(r.FileFolder(), data);
    EXPECT_EQ(r.files, listed);
    ASSERT_EQ(told.shown.size(), occasion.boxes);
    if (occasion.boxes > 0) {
      EXPECT_EQ(told.shown[0].text, platform::ErrorText(platform::ErrorInvalidName()));
    }
  }
}

// ---- the drive list follows the folder ------------------------------------------------------

TEST_F(BrowserTest, TheDriveListFollowsTheFolderOntoAVolumeMountedInside) {
  if (OnWindows()) GTEST_SKIP() << "a Windows folder's drive is its letter";
  const std::string inner = Join(work, "sub");  // plays a volume mounted on work/sub
  volumes.Add(inner);
  b.Place(work, "*.txt");
  ASSERT_FALSE(b.SetFolder(inner));
  EXPECT_EQ(b.events, (std::vector<std::string>{"folder " + inner, "shows drive " + inner,
                                                "spec " + PlainJoin(inner, "*.txt")}));
  EXPECT_EQ(b.Drive(), inner);

  // Choosing the volume the folder came from is a change again, to that volume's root.
  ASSERT_FALSE(b.SetDrive(driveA));
  EXPECT_EQ(b.Folder(), driveA);
  EXPECT_EQ(b.Drive(), driveA);

  // A stored spec on the inner volume lands there with its drive.
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(inner, "*.txt"), browser::GoToVariant::Startup));
  EXPECT_EQ(b.Drive(), inner);
  EXPECT_EQ(b.Folder(), inner);
  EXPECT_EQ(b.files, std::vector<std::string>{"s.txt"});

  // Opening an ancestor on the outer volume brings the drive list back to it.
  ASSERT_FALSE(b.SetFolder(work));
  EXPECT_EQ(b.Drive(), driveA);
}

// ---- one read of each folder, one box for each fault, per move ------------------------------

std::vector<std::string> Sorted(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST_F(GoToPathSpecTest, EachMoveReadsEachFolderOnce) {
  StartOnOtherDrive();
  if (IsSkipped()) return;
  const std::string rootA = DriveRoot(driveA);
  // A jump: the drive change reads the root for the folder list and both of its rebuilds;
  // the folder step and both rebuilds after it read the work folder.
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "*.txt"), browser::GoToVariant::Startup));
  EXPECT_EQ(Sorted(b.reads), Sorted({rootA, work}));

  // A drive change with its recovery, after which all three lists are back.
  const std::string unreadable = driveB;
  volumes.MakeUnreadable(unreadable, test::NotReadyError());
  b.reads.clear();
  ASSERT_FALSE(b.SetDrive(unreadable));
  EXPECT_EQ(Sorted(b.reads), Sorted({rootA, work}));
  EXPECT_EQ(b.Folder(), work);

  // Each move reads afresh: a file made between two Enters is listed by the second.
  b.reads.clear();
  int enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  Write("work/new.txt");
  enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  EXPECT_EQ(b.reads, (std::vector<std::string>{work, work}));
  EXPECT_EQ(b.files, (std::vector<std::string>{"a.txt", "c.txt", "new.txt"}));
}

// While a box waits for the user, other programs go on: a folder read before the box is
// read again after it.
TEST_F(BrowserTest, AFolderIsReadAgainAfterABox) {
  test::BoxMeanwhile writing(boxes, [this] { Write("work/late.txt"); });
  RecordingBrowser browser{volumes, writing};
  browser.Place(Join(work, "sub"), "nowhere" + std::string(1, Separator()) + "*.*");
  // The folder step reads the work folder and its rebuild is refused (the box); the Enter
  // handling at the end lists the work folder.
  ASSERT_TRUE(browser::GoToPathSpec(browser, Join(work, "*.txt"), browser::GoToVariant::Key));
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(browser.files, (std::vector<std::string>{"a.txt", "c.txt", "late.txt"}));
}

// The folder list's own box (a row that would not open) also ends what the move had read.
TEST_F(BrowserTest, AFolderRowThatWouldNotOpenIsToldAndTheMoveReadsAfresh) {
  test::BoxMeanwhile writing(boxes, [this] { Write("work/late.txt"); });
  RecordingBrowser browser{volumes, writing};
  browser.Place(work, "*.txt");
  const MoveReadings::Remembering move(browser.Move());
  ASSERT_FALSE(browser::RebuildFileList(browser, PlainJoin(work, "*.txt")));
  ASSERT_EQ(browser.files, (std::vector<std::string>{"a.txt", "c.txt"}));
  browser::Dir1_OpenFailed(browser, ListError{13, "Permission denied"});
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{"Permission denied", 16, "ファイルノルバス"}}));
  ASSERT_FALSE(browser::RebuildFileList(browser, PlainJoin(work, "*.txt")));
  EXPECT_EQ(browser.files, (std::vector<std::string>{"a.txt", "c.txt", "late.txt"}));
}

TEST_F(BrowserTest, OneMoveShowsEachFaultOnce) {
  const std::string unreadable = driveB.empty() ? "Q:\\" : driveB;
  if (driveB.empty()) volumes.Add(unreadable);
  volumes.MakeUnreadable(unreadable, test::NotReadyError());
  const std::string refused = "nowhere" + std::string(1, Separator()) + "*.*";
  b.Place(work, refused);
  // The unreadable drive, and on the way back the pattern refused at the root and in the
  // saved folder, at plain and guarded rebuilds alike.
  ASSERT_FALSE(b.SetDrive(unreadable));
  const std::string patternFault =
      platform::ErrorText(platform::FolderReadError(Join(work, "nowhere")));
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{
                             {platform::ErrorText(test::NotReadyError()), 16, "ファイルノルバス"},
                             {patternFault, 16, "ファイルノルバス"}}));
  EXPECT_EQ(b.Folder(), work);

  // The next action is a move of its own and says it again.
  boxes.shown.clear();
  int enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{{patternFault, 16, "ファイルノルバス"}}));
}

TEST_F(BrowserTest, TwoFaultsWithOneTextInOneMoveAreBothShown) {
  // A drive whose mount point has gone gives the same error as a pattern naming a missing
  // sub-folder: the user still learns of both, the drive first.
  const std::string refused = "nowhere" + std::string(1, Separator()) + "*.*";
  const int missing = platform::FolderReadError(Join(work, "nowhere"));
  ASSERT_NE(missing, 0);
  const std::string unreadable = driveB.empty() ? "Q:\\" : driveB;
  if (driveB.empty()) volumes.Add(unreadable);
  volumes.MakeUnreadable(unreadable, missing);
  b.Place(work, refused);
  ASSERT_FALSE(b.SetDrive(unreadable));
  const ShownBox fault{platform::ErrorText(missing), 16, "ファイルノルバス"};
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{fault, fault}));
  EXPECT_EQ(b.Folder(), work);

  // A jump whose old pattern is refused, and whose folder goes while that box is up.
  boxes.shown.clear();
  const std::string gone = Join(work, "gone");
  test::BoxMeanwhile removing(boxes, [&] { std::filesystem::remove_all(gone); });
  RecordingBrowser jumping{volumes, removing};
  Write("work/gone/g.txt");
  jumping.Place(work, refused);
  ASSERT_TRUE(browser::GoToPathSpec(jumping, Join(gone, "*.txt"), browser::GoToVariant::Key));
  EXPECT_EQ(boxes.shown, (std::vector<ShownBox>{fault, fault}));
  EXPECT_TRUE(jumping.files.empty());
}

// Both counts of a limit's box are written alike: the limit and what it left out, grouped.
TEST_F(BrowserTest, TheCountsOfALimitsBoxAreGroupedAlike) {
  b.Place(work);
  b.chosenLimit = 0;
  std::vector<std::string> dropped;
  for (int i = 0; i < 1234; ++i) dropped.push_back(Join(work, "d" + std::to_string(i)));
  browser::lstFileList_OLEDragDrop(b, dropped);
  for (int i = 0; i < 1000; ++i) Write("work/many/m" + std::to_string(i) + ".txt");
  b.fileLimit = 1;
  b.Place(Join(work, "many"));
  int enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  EXPECT_EQ(
      boxes.shown,
      (std::vector<ShownBox>{
          {"一覧に追加できるファイルは 32,767 個までです\r1,234 個のファイルは追加されませんでした",
           64, "ファイルノルバス"},
          {"表示できるファイルは 32,767 個までです\r999 個のファイルは表示されていません", 64,
           "ファイルノルバス"}}));
  boxes.shown.clear();
  Write("work/many/m1000.txt");
  enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_TRUE(boxes.shown[0].text.ends_with("\r1,000 個のファイルは表示されていません"));
}

TEST_F(BrowserTest, AFolderWithMoreMatchesThanTheListHoldsIsToldOncePerMove) {
  const ShownBox told{"表示できるファイルは 32,767 個までです\r1 個のファイルは表示されていません",
                      64, "ファイルノルバス"};
  b.Place(work);
  b.fileLimit = 2;
  int enter = 13;
  browser::txtFileName_KeyDown(b, enter, 0);  // a.txt, b.doc, c.txt
  EXPECT_EQ(b.files, (std::vector<std::string>{"a.txt", "b.doc"}));
  EXPECT_EQ(boxes.shown, std::vector<ShownBox>{told});

  // The drive change rebuilds twice; one box. (Linux: the second drive is the test's own.)
  boxes.shown.clear();
  if (!OnWindows()) {
    temp.Write("volB/c.txt");
    temp.Write("volB/d.txt");
    b.events.clear();
    ASSERT_FALSE(b.SetDrive(driveB));  // b.txt, c.txt, d.txt
    EXPECT_EQ(b.Specs().size(), 2u);
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{told});
  }

  // What the move ends with decides: the folder step's rebuild with the old pattern holds
  // more than the list can, the final one does not.
  boxes.shown.clear();
  b.Place(Join(work, "sub"));
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "*.doc"), browser::GoToVariant::Key));
  EXPECT_EQ(b.files, std::vector<std::string>{"b.doc"});
  EXPECT_TRUE(boxes.shown.empty());
  // And the other way round: the move ends on the full folder and says so.
  b.Place(Join(work, "sub"), "*.doc");
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "*.*"), browser::GoToVariant::Key));
  EXPECT_EQ(boxes.shown, std::vector<ShownBox>{told});

  // Within the limit nothing is said.
  boxes.shown.clear();
  b.fileLimit = 3;
  ASSERT_FALSE(b.SetFolder(Join(work, "sub")));
  b.SetPattern("*.*");
  ASSERT_TRUE(browser::GoToPathSpec(b, Join(work, "*.*"), browser::GoToVariant::Key));
  EXPECT_EQ(b.files.size(), 3u);
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace quandor
