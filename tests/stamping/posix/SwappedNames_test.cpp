// SPDX-License-Identifier: MIT
// Names and folders swapped for symbolic links after the files were chosen: the apply command
// stamps nothing outside the list. Files are chosen as the user chooses them (the file list's
// add-all over a real folder, or a drop) and stamped through the main window's apply view.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

#include "browser/BrowserHandlers.h"
#include "browser/PathSpec.h"
#include "mainwindow/WindowViews.h"
#include "stamping/ApplyCommand.h"
#include "support/RecordingBrowser.h"
#include "support/ScopedMount.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

constexpr time_t kOld = 631152000;  // 1990-01-01: every file's time before a stamp

time_t WriteSeconds(const std::string& path) {
  struct stat st {};
  return lstat(path.c_str(), &st) == 0 ? st.st_mtim.tv_sec : -1;
}

class SwappedNames : public ::testing::Test {
 public:
  void SetUp() override { volumes.Add("/"); }

  // A file with the old time.
  std::string Old(const std::string& relative) {
    const std::string path = temp.Write(relative);
    const timespec times[2] = {{kOld, 0}, {kOld, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
    return path;
  }
  std::string Path(const std::string& relative) const { return temp.str() + "/" + relative; }

  // Adds every file of a folder, as "全て追加" does.
  void ChooseAll(const std::string& relative) {
    b.Place(Path(relative));
    browser::cmdAllAdd_Click(b);
  }

  // Answers the confirmation with Yes; the last box the command showed.
  std::string Apply() {
    boxes.Answer(mb::kAnswerYes);
    BrowserApplyTarget target(b, {[] { return DateBoxTexts{"2000", " 2", " 3", " 9", "05", "07"}; },
                                  [] {}, [this] { browser::cmdAllErase_Click(b); }});
    RunApplyCommand(target, boxes);
    return boxes.shown.empty() ? "" : boxes.shown.back().text;
  }

  // Replaces `name` by a symbolic link to `target` in one step, as an attacker would.
  void SwapForLink(const std::string& name, const std::string& target) {
    const std::string link = name + ".swap";
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    ASSERT_EQ(rename(link.c_str(), name.c_str()), 0);
  }

  test::TempDir temp;
  test::ScriptedVolumes volumes;
  test::ScriptedMessageBox boxes;
  test::RecordingBrowser b{volumes, boxes};
};

TEST_F(SwappedNames, ANameSwappedForALinkAfterTheAddIsAFailureAndItsTargetIsUntouched) {
  const std::string a = Old("work/a.txt");
  const std::string c = Old("work/c.txt");
  Old("work/b.txt");
  const std::string victim = Old("elsewhere/victim.txt");
  ChooseAll("work");
  ASSERT_EQ(b.chosen.size(), 3u);
  SwapForLink(Path("work/b.txt"), victim);

  EXPECT_EQ(Apply(), Path("work/b.txt") + " の日付の設定に失敗しました");
  EXPECT_NE(WriteSeconds(a), kOld);                              // stamped before the failure
  EXPECT_EQ(WriteSeconds(victim), kOld);                         // the link was not followed
  EXPECT_NE(WriteSeconds(Path("work/b.txt")), WriteSeconds(a));  // nor the link itself
  EXPECT_EQ(WriteSeconds(c), kOld);                              // after the failure
  EXPECT_EQ(b.chosen.size(), 3u);
}

TEST_F(SwappedNames, ANameThatWasALinkWhenChosenIsFollowed) {
  const std::string target = Old("elsewhere/target.txt");
  temp.Write("work/plain.txt");
  ASSERT_EQ(symlink(target.c_str(), Path("work/link.txt").c_str()), 0);
  ChooseAll("work");
  ASSERT_EQ(b.chosen.size(), 2u);

  EXPECT_EQ(Apply(), "2 個のファイルの日付を変更しました");
  EXPECT_NE(WriteSeconds(target), kOld);
}

// Each entry keeps its own origin through the sorted merges of several adds and a removal:
// every file of two folders, one of them a link, is stamped.
TEST_F(SwappedNames, OriginsStayWithTheirEntriesThroughAddsAndRemovals) {
  const std::string target = Old("elsewhere/target.txt");
  for (const char* name : {"one/a.txt", "one/c.txt", "one/e.txt", "two/b.txt", "two/f.txt"}) {
    Old(name);
  }
  ASSERT_EQ(symlink(target.c_str(), Path("two/d.txt").c_str()), 0);
  ChooseAll("two");
  ChooseAll("one");
  ASSERT_EQ(b.chosen.size(), 6u);
  b.SelectChosen({0});  // one/a.txt
  browser::cmdErase_Click(b);

  EXPECT_EQ(Apply(), "5 個のファイルの日付を変更しました");
  EXPECT_NE(WriteSeconds(target), kOld);
  EXPECT_EQ(WriteSeconds(Path("one/a.txt")), kOld);
  EXPECT_NE(WriteSeconds(Path("two/f.txt")), kOld);
}

TEST_F(SwappedNames, ADroppedFileIsHeldToWhatItWasWhenDropped) {
  const std::string plain = Old("drop/plain.txt");
  const std::string target = Old("elsewhere/target.txt");
  const std::string victim = Old("elsewhere/victim.txt");
  const std::string link = Path("drop/link.txt");
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  browser::lstFileList_OLEDragDrop(b, {plain, link});
  ASSERT_EQ(b.chosen.size(), 2u);
  SwapForLink(plain, victim);

  // In the list's order the link comes first and is followed; the plain file is now a link.
  EXPECT_EQ(Apply(), plain + " の日付の設定に失敗しました");
  EXPECT_NE(WriteSeconds(target), kOld);
  EXPECT_EQ(WriteSeconds(victim), kOld);
}

// A folder on the way that was a link when the files were chosen (a linked home folder) keeps
// working; a folder that leads elsewhere now, through a link or a rename, is a failure.
TEST_F(SwappedNames, TheFolderMustLeadWhereItLedWhenTheFilesWereChosen) {
  const std::string real = Old("real/x.txt");
  ASSERT_EQ(symlink(Path("real").c_str(), Path("home").c_str()), 0);
  ChooseAll("home");
  ASSERT_EQ(b.chosen, std::vector<std::string>{Path("home/x.txt")});
  EXPECT_EQ(Apply(), "1 個のファイルの日付を変更しました");
  EXPECT_NE(WriteSeconds(real), kOld);

  struct Swap {
    const char* what;
    std::function<void(SwappedNames&)> make;
  };
  const Swap swaps[] = {
      {"a link to another folder",
       [](SwappedNames& t) { t.SwapForLink(t.Path("home"), t.Path("other")); }},
      {"another folder renamed into its place",
       [](SwappedNames& t) {
         ASSERT_EQ(rename(t.Path("real").c_str(), t.Path("real.old").c_str()), 0);
         ASSERT_EQ(rename(t.Path("other").c_str(), t.Path("real").c_str()), 0);
       }},
  };
  for (const Swap& swap : swaps) {
    SCOPED_TRACE(swap.what);
    for (const char* made : {"home", "real", "real.old", "other"}) {
      std::filesystem::remove_all(Path(made));
    }
    Old("real/x.txt");
    Old("other/x.txt");
    ASSERT_EQ(symlink(Path("real").c_str(), Path("home").c_str()), 0);
    ChooseAll("home");
    ASSERT_EQ(b.chosen.size(), 1u);
    swap.make(*this);
    EXPECT_EQ(Apply(), Path("home/x.txt") + " の日付の設定に失敗しました");
    EXPECT_EQ(WriteSeconds(Path("home/x.txt")), kOld);  // the file the path leads to now
    browser::cmdAllErase_Click(b);
  }
}

// A folder removed and made again since its files were chosen (an archive unpacked again) is
// another folder, even where the volume gives it the inode number of the one before: its files
// fail, chosen from the file list or dropped, and none is stamped.
TEST_F(SwappedNames, AFolderMadeAnewIsAnotherFolderEvenWithTheSameInodeNumber) {
  const auto look = [this](struct statx& st) {
    return statx(AT_FDCWD, Path("list").c_str(), 0, STATX_INO | STATX_BTIME, &st) == 0;
  };
  Old("list/x.txt");
  ChooseAll("list");
  browser::lstFileList_OLEDragDrop(b, {Old("list/y.txt")});
  ASSERT_EQ(b.chosen, (std::vector<std::string>{Path("list/x.txt"), Path("list/y.txt")}));
  struct statx chosen {};
  ASSERT_TRUE(look(chosen));
  if (!(chosen.stx_mask & STATX_BTIME)) {
    GTEST_SKIP() << "the temporary folder's volume keeps no birth time, by which alone a "
                    "folder made anew with the same inode number is told apart";
  }
  // ext4 and tmpfs mostly hand the freed number back at once; a few tries make it likelier.
  struct statx anew {};
  for (int i = 0; i < 20 && !(anew.stx_ino == chosen.stx_ino); ++i) {
    std::filesystem::remove_all(Path("list"));
    std::filesystem::create_directory(Path("list"));
    ASSERT_TRUE(look(anew));
  }
  if (anew.stx_ino != chosen.stx_ino) {
    GTEST_SKIP() << "the temporary folder's volume gave the folder made anew another inode "
                    "number each time, so the case does not arise here";
  }
  Old("list/x.txt");
  Old("list/y.txt");
  EXPECT_EQ(Apply(), Path("list/x.txt") + " の日付の設定に失敗しました");
  EXPECT_EQ(WriteSeconds(Path("list/x.txt")), kOld);
  b.RemoveChosen({0});  // the dropped file alone
  EXPECT_EQ(Apply(), Path("list/y.txt") + " の日付の設定に失敗しました");
  EXPECT_EQ(WriteSeconds(Path("list/y.txt")), kOld);
}

// overlayfs (a container's or a live system's root) copies a folder up when something in it
// changes: the inode number stays, the birth time is the copy's. It is still the same folder.
TEST_F(SwappedNames, AFolderThatOverlayfsCopiedUpIsTheSameFolder) {
  if (!test::ScopedMount::PrivateMountTable()) {
    GTEST_SKIP() << "mounting overlayfs in a mount namespace of the test's own needs root";
  }
  Old("lower/list/x.txt");
  for (const char* made : {"upper", "work", "merged"})
    std::filesystem::create_directory(Path(made));
  const test::ScopedMount overlay =
      test::ScopedMount::Overlay(Path("lower"), Path("upper"), Path("work"), Path("merged"));
  if (!overlay.reason().empty()) GTEST_SKIP() << overlay.reason();
  ChooseAll("merged/list");
  ASSERT_EQ(b.chosen, std::vector<std::string>{Path("merged/list/x.txt")});
  temp.Write("merged/list/new.txt");  // another program's change: the folder is copied up
  ASSERT_TRUE(std::filesystem::exists(Path("upper/list/new.txt")));
  EXPECT_EQ(Apply(), "1 個のファイルの日付を変更しました");
  EXPECT_NE(WriteSeconds(Path("merged/list/x.txt")), kOld);
}

// Another process swaps names (or whole folders) for links to files outside the list while
// the command runs over many files, from the end of the list towards its start, so the two
// meet: the command fails at the first swapped name and no file outside the list changes.
TEST_F(SwappedNames, ASwapperRunningDuringTheCommandGetsNothingOutsideTheListStamped) {
  constexpr int kFolders = 8, kFiles = 250;
  auto name = [](const char* top, int folder, int file) {
    return std::string(top) + "/f" + std::to_string(folder) + "/n" + std::to_string(1000 + file);
  };
  for (int f = 0; f < kFolders; ++f) {
    for (int i = 0; i < kFiles; ++i) {
      Old(name("list", f, i));
      Old(name("outside", f, i));
    }
  }
  for (const bool wholeFolders : {false, true}) {
    SCOPED_TRACE(wholeFolders ? "folders swapped" : "names swapped");
    for (int f = 0; f < kFolders; ++f) ChooseAll("list/f" + std::to_string(f));
    ASSERT_EQ(b.chosen.size(), static_cast<std::size_t>(kFolders * kFiles));

    std::atomic<int> swapped = 0;
    std::atomic<bool> stop = false;
    std::thread swapper([&] {
      for (int f = kFolders - 1; f >= 0 && !stop; --f) {
        if (wholeFolders) {
          const std::string folder = Path("list/f" + std::to_string(f));
          const std::string link = folder + ".swap";
          if (symlink(Path("outside/f" + std::to_string(f)).c_str(), link.c_str()) != 0) return;
          if (renameat2(AT_FDCWD, link.c_str(), AT_FDCWD, folder.c_str(), RENAME_EXCHANGE) != 0) {
            return;
          }
          ++swapped;
          continue;
        }
        for (int i = kFiles - 1; i >= 0 && !stop; --i) {
          const std::string chosen = Path(name("list", f, i));
          const std::string link = chosen + ".swap";
          if (symlink(Path(name("outside", f, i)).c_str(), link.c_str()) != 0) return;
          if (rename(link.c_str(), chosen.c_str()) != 0) return;
          ++swapped;
        }
      }
    });
    while (swapped == 0) std::this_thread::yield();
    const std::string last = Apply();
    stop = true;
    swapper.join();

    EXPECT_NE(last, std::to_string(kFolders * kFiles) + " 個のファイルの日付を変更しました");
    for (int f = 0; f < kFolders; ++f) {
      for (int i = 0; i < kFiles; ++i) {
        ASSERT_EQ(WriteSeconds(Path(name("outside", f, i))), kOld) << name("outside", f, i);
      }
    }
    browser::cmdAllErase_Click(b);
    std::filesystem::remove_all(Path("list"));
    for (int f = 0; f < kFolders; ++f) {
      for (int i = 0; i < kFiles; ++i) Old(name("list", f, i));
    }
  }
}

}  // namespace
}  // namespace quandor
