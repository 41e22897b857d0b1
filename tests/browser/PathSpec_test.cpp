// SPDX-License-Identifier: MIT
#include "browser/PathSpec.h"

#include <gtest/gtest.h>

#include "browser/PathRules.h"

namespace quandor {
namespace {

using platform::PathStyle;

// Checks how a typed path is cut into folder and pattern, how the two are joined again, and how a
// path leads to its drive, its normal form and its chain of folders. Every call is given its
// PathStyle, so the Windows and the POSIX rules are both tested on either system. The tests share
// no state: drive roots are handed in as plain lists. Splitting drops the separator and joining
// puts it back, except that the POSIX root keeps its "/", which is where the two joins differ.
struct SplitCase {
  PathStyle style;
  const char* spec;
  // When false, folder and pattern are not compared; their empty strings only fill the row.
  bool found;
  const char* folder;
  const char* pattern;
};

// A backslash is an ordinary character on POSIX, so "/a\b/c" is cut only at its last "/". Blanks
// after the separator stay in the pattern; trimming is left to the joins.
TEST(SplitPathSpecTest, SplitsAtTheLastSeparator) {
  const SplitCase cases[] = {
      {PathStyle::Windows, "C:\\data\\sub\\*.txt", true, "C:\\data\\sub", "*.txt"},
      {PathStyle::Windows, "C:\\*.txt", true, "C:", "*.txt"},  // the bare drive
      {PathStyle::Windows, "C:\\data\\", true, "C:\\data", ""},
      {PathStyle::Windows, "C:\\", true, "C:", ""},
      {PathStyle::Windows, "C:*.txt", false, "", ""},
      {PathStyle::Windows, "*.txt", false, "", ""},
      {PathStyle::Windows, "C:\\a/b\\  *.c", true, "C:\\a/b", "  *.c"},
      {PathStyle::Posix, "/home/user/docs/*.txt", true, "/home/user/docs", "*.txt"},
      {PathStyle::Posix, "/*.txt", true, "/", "*.txt"},  // the bare drive is the root
      {PathStyle::Posix, "/", true, "/", ""},
      {PathStyle::Posix, "/home/user/", true, "/home/user", ""},
      {PathStyle::Posix, "*.txt", false, "", ""},
      {PathStyle::Posix, "/a\\b/c", true, "/a\\b", "c"},
  };
  for (const auto& c : cases) {
    const auto parts = SplitPathSpec(c.spec, c.style);
    // A wrong found value ends the whole test here, while wrong parts below let the remaining rows
    // run.
    ASSERT_EQ(parts.has_value(), c.found) << c.spec;
    if (parts) {
      EXPECT_EQ(parts->folder, c.folder) << c.spec;
      EXPECT_EQ(parts->pattern, c.pattern) << c.spec;
    }
  }
}

TEST(JoinTest, PlainJoinAlwaysAddsTheSeparatorAndTrims) {
  EXPECT_EQ(PlainJoin("C:\\data", "  *.txt ", PathStyle::Windows), "C:\\data\\*.txt");
  // The folder's own ending is not looked at, so a root that already ends in a separator gets a
  // second one.
  EXPECT_EQ(PlainJoin("C:\\", "*.*", PathStyle::Windows), "C:\\\\*.*");
  EXPECT_EQ(PlainJoin("/", "*.*", PathStyle::Posix), "//*.*");
  EXPECT_EQ(PlainJoin("/home", "", PathStyle::Posix), "/home/");
}

TEST(JoinTest, GuardedJoinAddsTheSeparatorOnlyWhenMissing) {
  EXPECT_EQ(GuardedJoin("C:\\", " *.txt ", PatternText::Trimmed, PathStyle::Windows), "C:\\*.txt");
  EXPECT_EQ(GuardedJoin("C:\\data", " *.txt ", PatternText::Untrimmed, PathStyle::Windows),
            "C:\\data\\ *.txt ");
  EXPECT_EQ(GuardedJoin("/", "*.*", PatternText::Trimmed, PathStyle::Posix), "/*.*");
  // Blanks in an entry's name are part of the name and must survive, unlike those around a typed
  // pattern.
  EXPECT_EQ(EntryPath("/home", " name ", PathStyle::Posix), "/home/ name ");
}

TEST(PathRulesTest, DriveOfPathIsTheLetterOnWindows) {
  const std::vector<std::string> roots{"C:\\", "D:\\"};
  // The answer is the root as the list spells it, so "d:" yields "D:\".
  EXPECT_EQ(DriveOfPath("d:\\x\\*.*", roots, PathStyle::Windows), "D:\\");
  EXPECT_EQ(DriveOfPath("C", roots, PathStyle::Windows), "C:\\");
  EXPECT_EQ(DriveOfPath("E:\\", roots, PathStyle::Windows), std::nullopt);
  EXPECT_EQ(DriveOfPath("\\x", roots, PathStyle::Windows), std::nullopt);
  EXPECT_EQ(DriveOfPath("", roots, PathStyle::Windows), std::nullopt);
}

TEST(PathRulesTest, DriveOfPathIsTheLongestMountPointOnPosix) {
  const std::vector<std::string> roots{"/", "/media/usb", "/media/usb/inner", "/home"};
  EXPECT_EQ(DriveOfPath("/media/usb/a/*.txt", roots, PathStyle::Posix), "/media/usb");
  EXPECT_EQ(DriveOfPath("/media/usb", roots, PathStyle::Posix), "/media/usb");
  EXPECT_EQ(DriveOfPath("/media/usb/inner/x", roots, PathStyle::Posix), "/media/usb/inner");
  // A mount point matches only whole path components: "/media/usb" is a textual prefix of
  // "/media/usbstick" but not its parent, which leaves "/".
  EXPECT_EQ(DriveOfPath("/media/usbstick/x", roots, PathStyle::Posix), "/");
  EXPECT_EQ(DriveOfPath("/homework", roots, PathStyle::Posix), "/");
  // The ".." is resolved before the roots are compared; otherwise "/home" would win.
  EXPECT_EQ(DriveOfPath("/home/../media/usb/x", roots, PathStyle::Posix), "/media/usb");
  EXPECT_EQ(DriveOfPath("media/usb", roots, PathStyle::Posix), std::nullopt);
  EXPECT_EQ(DriveOfPath("", roots, PathStyle::Posix), std::nullopt);
  // "/" is no built-in fallback: without it in the list, a path outside the mount points has no
  // drive.
  EXPECT_EQ(DriveOfPath("/x", {"/media/usb"}, PathStyle::Posix), std::nullopt);
}

TEST(PathRulesTest, DriveRoot) {
  // Text after the letter is dropped, and the letter keeps its case because no list of roots is
  // consulted.
  EXPECT_EQ(DriveRoot("d: [DATA]", PathStyle::Windows), "d:\\");
  EXPECT_EQ(DriveRoot("C:\\", PathStyle::Windows), "C:\\");
  EXPECT_EQ(DriveRoot("/media/usb", PathStyle::Posix), "/media/usb");
  EXPECT_EQ(DriveRoot("/", PathStyle::Posix), "/");
}

// Only absolute paths are accepted: "C:a" depends on the drive's current folder and "\a" names no
// drive. A ".." at the root stays there, so "/a/../.." gives "/".
TEST(PathRulesTest, NormalizeFolder) {
  struct Case {
    PathStyle style;
    const char* path;
    const char* folder;  // null: refused
  };
  const Case cases[] = {
      {PathStyle::Windows, "C:", "C:\\"},
      {PathStyle::Windows, "C:\\", "C:\\"},
      {PathStyle::Windows, "C:\\\\", "C:\\"},
      {PathStyle::Windows, "c:\\a\\\\b\\", "c:\\a\\b"},
      {PathStyle::Windows, "C:/a/./b/../c", "C:\\a\\c"},
      {PathStyle::Windows, "C:a", nullptr},
      {PathStyle::Windows, "\\a", nullptr},
      {PathStyle::Windows, "a\\b", nullptr},
      {PathStyle::Posix, "/", "/"},
      {PathStyle::Posix, "//", "/"},
      {PathStyle::Posix, "/a//b/", "/a/b"},
      {PathStyle::Posix, "/a/../..", "/"},
      {PathStyle::Posix, "a/b", nullptr},
      {PathStyle::Posix, "", nullptr},
  };
  for (const auto& c : cases) {
    const auto folder = NormalizeFolder(c.path, c.style);
    if (c.folder) {
      EXPECT_EQ(folder, c.folder) << c.path;
    } else {
      EXPECT_EQ(folder, std::nullopt) << c.path;
    }
  }
}

TEST(PathRulesTest, FolderChainRunsFromTheTopOfThePathDown) {
  using Steps = std::vector<FolderStep>;
  // Each step pairs the path so far with the name to show; the root has no shorter name and shows
  // its own path.
  EXPECT_EQ(FolderChain("C:\\a\\b", PathStyle::Windows),
            (Steps{{"C:\\", "C:\\"}, {"C:\\a", "a"}, {"C:\\a\\b", "b"}}));
  EXPECT_EQ(FolderChain("C:\\", PathStyle::Windows), (Steps{{"C:\\", "C:\\"}}));
  EXPECT_EQ(FolderChain("/home/u", PathStyle::Posix),
            (Steps{{"/", "/"}, {"/home", "home"}, {"/home/u", "u"}}));
  EXPECT_EQ(FolderChain("/", PathStyle::Posix), (Steps{{"/", "/"}}));
  // A folder on another volume still shows the way from "/" to it.
  EXPECT_EQ(FolderChain("/media/usb/x", PathStyle::Posix),
            (Steps{{"/", "/"}, {"/media", "media"}, {"/media/usb", "usb"}, {"/media/usb/x", "x"}}));
}

}  // namespace
}  // namespace quandor
