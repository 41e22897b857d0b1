// SPDX-License-Identifier: MIT
#include "browser/FileListing.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "browser/PathSpec.h"
#include "platform/Paths.h"
#include "platform/SystemText.h"
#include "support/FileProbe.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::TempDir;

// Lists files and opens folders in real temporary directories and checks the names, order and
// errors that come back. A spec joined by GuardedJoin or PlainJoin goes to ListFilesForSpec for
// plain names, or to MatchFilesForSpec for a reading that can be shared and that TakeNamesOf turns
// into names. OpenFolder does the same for sub-folders, with scripted volumes deciding which
// drives exist and can be read. Expectations that hang on drive roots, or on names Windows cannot
// hold, branch on the path style asked here.
bool OnWindows() { return platform::NativePathStyle() == platform::PathStyle::Windows; }

TEST(ListFilesForSpecTest, ListsMatchingFilesSortedWithoutFoldersOrHiddenFiles) {
  TempDir dir;
  // The folder sub.txt fits "*.txt" by name, so its absence shows that folders are dropped;
  // inner.txt would give away a listing that descends.
  for (const char* name : {"b.txt", "A.TXT", "c.doc", "a1.txt", "noext", "sub.txt/inner.txt"}) {
    dir.Write(name);
  }
  // On Windows hidden is an attribute and a leading dot means nothing, so the name alone would not
  // hide the file there.
  test::MarkHidden(dir.Write(".secret.txt"));
  const FileListing listing = ListFilesForSpec(GuardedJoin(dir.str(), "*.txt"));
  ASSERT_FALSE(listing.error) << listing.error.text;
  // Case is ignored in the order: "A.TXT" precedes "a1.txt" because "." sorts before "1".
  EXPECT_EQ(listing.names, (std::vector<std::string>{"A.TXT", "a1.txt", "b.txt"}));
  EXPECT_EQ(listing.pattern, "*.txt");
  EXPECT_EQ(listing.folder, *NormalizeFolder(dir.str()));

  const FileListing all = ListFilesForSpec(GuardedJoin(dir.str(), "*.*"));
  // "noext" has no dot, yet "*.*" takes it: that pattern stands for every name.
  EXPECT_EQ(all.names, (std::vector<std::string>{"A.TXT", "a1.txt", "b.txt", "c.doc", "noext"}));
  // Patterns are split at ";" and the blank before "a*" is dropped. "c.doc" fits both the first
  // and the last pattern but is listed once, and the names are sorted as one list, not pattern by
  // pattern.
  const FileListing several = ListFilesForSpec(GuardedJoin(dir.str(), "*.doc; a*;*.DOC"));
  EXPECT_EQ(several.names, (std::vector<std::string>{"A.TXT", "a1.txt", "c.doc"}));
}

TEST(ListFilesForSpecTest, DoubledTrailingSeparatorsNameTheSameFolder) {
  TempDir dir;
  dir.Write("x.txt");
  const FileListing plain = ListFilesForSpec(PlainJoin(dir.str() + Separator(), "*.*"));
  ASSERT_FALSE(plain.error) << plain.error.text;
  EXPECT_EQ(plain.names, std::vector<std::string>{"x.txt"});
  // A root given by the plain join: "C:\\*.*" or "//*.*" is read as the root.
  const std::string root = OnWindows() ? dir.str().substr(0, 3) : "/";
  const FileListing doubled = ListFilesForSpec(PlainJoin(root, "*.*"));
  // What the root holds differs between machines, so the doubled form is compared with the single
  // one instead of with fixed names.
  const FileListing single = ListFilesForSpec(GuardedJoin(root, "*.*"));
  ASSERT_FALSE(doubled.error) << doubled.error.text;
  EXPECT_EQ(doubled.folder, root);
  EXPECT_EQ(doubled.names, single.names);
}

TEST(ListFilesForSpecTest, EmptyPatternListsNothingButStillNeedsTheFolder) {
  TempDir dir;
  dir.Write("x.txt");
  // Two blanks count as an empty pattern: no names and no error, although x.txt is there.
  const FileListing empty = ListFilesForSpec(PlainJoin(dir.str(), "  "));
  EXPECT_FALSE(empty.error);
  EXPECT_TRUE(empty.names.empty());
  EXPECT_TRUE(ListFilesForSpec(PlainJoin(dir.str() + Separator() + "missing", "")).error);
}

TEST(ListFilesForSpecTest, RefusesFoldersThatCannotBeRead) {
  TempDir dir;
  dir.Write("file.txt");
  const std::string missing = dir.str() + Separator() + "missing";
  const FileListing listing = ListFilesForSpec(PlainJoin(missing, "*.*"));
  ASSERT_TRUE(listing.error);
  EXPECT_NE(listing.error.number, 0);
  EXPECT_FALSE(listing.error.text.empty());
  // Number and text must belong together: the text is the platform's own for that number.
  EXPECT_EQ(listing.error.text, platform::ErrorText(listing.error.number));
  // A pattern naming a folder that does not exist.
  EXPECT_TRUE(
      ListFilesForSpec(PlainJoin(dir.str(), "nowhere" + std::string(1, Separator()) + "*.*"))
          .error);
  // A file is no folder; a relative folder names none.
  EXPECT_TRUE(ListFilesForSpec(PlainJoin(dir.str() + Separator() + "file.txt", "*")).error);
  EXPECT_TRUE(ListFilesForSpec("relative" + std::string(1, Separator()) + "*.*").error);
  if (OnWindows()) {
    // Joined to the folder, the colon ends up inside a name, where Windows does not accept it;
    // this has to be reported as a bad name, not as a missing folder.
    EXPECT_EQ(ListFilesForSpec(PlainJoin(dir.str(), "C:*.txt")).error.number,
              platform::ErrorInvalidName());
  }
}

TEST(ListFilesForSpecTest, MatchesCaseBlindInAnyScriptAndNamesHoldingWildcards) {
  TempDir dir;
  const std::string article = "\xCE\x86\xCF\x81\xCE\xB8\xCF\x81\xCE\xBF.txt";  // Άρθρο.txt
  for (const std::string& name : {article, std::string("\xCE\xB1.txt"), std::string("b.doc")}) {
    dir.Write(name);
  }
  // The pattern's small letter and the file's capital differ in their second byte (AC against 86),
  // so only folding whole characters finds the match. The plain alpha file stays out: folding case
  // does not drop the accent.
  const FileListing greek = ListFilesForSpec(GuardedJoin(dir.str(), "\xCE\xAC*"));  // ά*
  ASSERT_FALSE(greek.error) << greek.error.text;
  EXPECT_EQ(greek.names, std::vector<std::string>{article});
  if (OnWindows()) return;  // no Windows name holds "*" or "?"
  for (const char* name : {"*x.txt", "**", "?"}) dir.Write(name);
  EXPECT_EQ(ListFilesForSpec(GuardedJoin(dir.str(), "*.txt")).names,
            (std::vector<std::string>{"*x.txt", article, "\xCE\xB1.txt"}));
  // "?" takes exactly one character, so "**" is too long and only the file named "?" remains.
  EXPECT_EQ(ListFilesForSpec(GuardedJoin(dir.str(), "?")).names, std::vector<std::string>{"?"});
  EXPECT_EQ(ListFilesForSpec(GuardedJoin(dir.str(), "*.*")).names.size(), 6u);
}

TEST(ListFilesForSpecTest, KeepsTheFirstEntriesUpToTheLimit) {
  TempDir dir;
  for (const char* name : {"d", "b", "e", "a", "c"}) dir.Write(name);
  // The files are written out of order, so cutting off before sorting could keep "d" or "e"; the
  // limit has to keep the first three in name order.
  const FileListing listing = ListFilesForSpec(GuardedJoin(dir.str(), "*"), 3);
  EXPECT_EQ(listing.names, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(TakeNamesOfTest, CopiesWhileTheMoveMayStillHandOutTheReadingAndMovesOnceItCannot) {
  TempDir dir;
  // Names long enough to live outside the string, so a move leaves the reading's empty.
  const std::string a = "a-name-longer-than-sixteen.txt", b = "b-name-longer-than-sixteen.doc";
  dir.Write(b);
  dir.Write(a);
  MoveReadings readings;
  // Declared outside the block so that both outlive the move and still hold its matches after the
  // readings have let go.
  FileMatches texts, again;
  {
    const MoveReadings::Remembering move(readings);
    texts = MatchFilesForSpec(GuardedJoin(dir.str(), "*.txt"), kMaxListEntries, &readings);
    EXPECT_EQ(TakeNamesOf(texts), std::vector<std::string>{a});
    // A later step of the same move, with another pattern, is handed the same reading whole.
    FileMatches all = MatchFilesForSpec(GuardedJoin(dir.str(), "*"), kMaxListEntries, &readings);
    // Compares the pointers, not the names: a second read of the folder would give equal names in
    // another object.
    EXPECT_EQ(all.contents, texts.contents);
    EXPECT_EQ(TakeNamesOf(all), (std::vector<std::string>{a, b}));
    again = MatchFilesForSpec(GuardedJoin(dir.str(), "*.txt"), kMaxListEntries, &readings);
    EXPECT_EQ(again.sorted, texts.sorted);
  }
  // The move has ended, but `again` still holds the same matches: still a copy.
  EXPECT_EQ(TakeNamesOf(texts), std::vector<std::string>{a});
  // Gives up the last other hold on these matches, so the next take may move the names out.
  again = {};
  EXPECT_EQ(TakeNamesOf(texts), std::vector<std::string>{a});
  // The returned names look the same after a copy or a move; only the emptied entry in the reading
  // tells them apart. places[0] is the index in files of the first match in sorted order.
  EXPECT_TRUE(texts.contents->files[texts.sorted->places[0]].empty());
  // Outside a move the reading is the caller's alone.
  FileMatches alone = MatchFilesForSpec(GuardedJoin(dir.str(), "*.doc"));
  EXPECT_EQ(TakeNamesOf(alone), std::vector<std::string>{b});
  EXPECT_TRUE(alone.contents->files[alone.sorted->places[0]].empty());
}

// The folder list's rows with the names of their sub-folders, for the checks below.
struct FolderView {
  ListError error;
  std::string folder;
  std::vector<std::string> subfolders;
};
FolderView OpenFolder(std::string_view path, VolumeSource* volumes) {
  const FolderRows rows = OpenFolderRows(path, volumes);
  FolderView view{rows.error, rows.folder, {}};
  // Places are indexes into contents->folders, already in row order. contents is reached only
  // through them, so a result without places leaves it untouched.
  for (const std::size_t place : rows.places)
    view.subfolders.push_back(rows.contents->folders[place]);
  return view;
}

TEST(OpenFolderTest, GivesTheNormalizedFolderAndItsVisibleSubfolders) {
  TempDir dir;
  dir.Write("Beta/x");
  dir.Write("alpha/x");
  dir.Write("file.txt");
  if (!OnWindows()) dir.Write(".hidden/x");
  test::ScriptedVolumes volumes;
  // The first three characters of a Windows path with a drive letter are its root, such as "C:\".
  const std::string root = OnWindows() ? dir.str().substr(0, 3) : "/";
  volumes.Add(root);
  const FolderView view = OpenFolder(dir.str() + Separator() + Separator(), &volumes);
  ASSERT_FALSE(view.error) << view.error.text;
  EXPECT_EQ(view.folder, *NormalizeFolder(dir.str()));
  // Byte order would put "Beta" first, since capitals have lower codes; the rows ignore case.
  EXPECT_EQ(view.subfolders, (std::vector<std::string>{"alpha", "Beta"}));
  // One opening asks the volume once whether it can be read. This must be checked before the
  // second opening below, which uses the same volumes.
  EXPECT_EQ(volumes.readChecks, 1);

  // A bare "C:" must open the drive's root "C:\", not the current folder that Windows takes it to
  // mean.
  const FolderView bare = OpenFolder(OnWindows() ? root.substr(0, 2) : "/", &volumes);
  EXPECT_FALSE(bare.error) << bare.error.text;
  EXPECT_EQ(bare.folder, root);
}

TEST(OpenFolderTest, RefusesUnreadableDrivesMissingFoldersAndUnknownDrives) {
  TempDir dir;
  test::ScriptedVolumes volumes;
  const std::string root = OnWindows() ? dir.str().substr(0, 3) : "/";
  volumes.Add(root);
  volumes.MakeUnreadable(root, test::NotReadyError());
  // The folder itself exists on disk, so this error can only come from the volume.
  const FolderView unreadable = OpenFolder(dir.str(), &volumes);
  EXPECT_EQ(unreadable.error.number, test::NotReadyError());
  EXPECT_EQ(unreadable.error.text, platform::ErrorText(test::NotReadyError()));

  test::ScriptedVolumes readable;
  readable.Add(root);
  EXPECT_TRUE(OpenFolder(dir.str() + Separator() + "missing", &readable).error);
  EXPECT_EQ(OpenFolder("relative", &readable).error.number, platform::ErrorPathNotFound());
  test::ScriptedVolumes other;
  // The folder exists but lies on no listed volume: the one offered is another drive, or a path
  // below the folder.
  other.Add(OnWindows() ? "Q:\\" : dir.str() + "/elsewhere");
  EXPECT_EQ(OpenFolder(dir.str(), &other).error.number, platform::ErrorNoSuchDrive());
}

}  // namespace
}  // namespace quandor
