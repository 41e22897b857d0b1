// SPDX-License-Identifier: MIT
// The mount table's lines and the device folder's label names taken apart: the escapes that
// are escapes and nothing else, and a mount point far longer than a usual line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/Mounts.h"
#include "platform/posix/MountText.h"
#include "support/ScopedMount.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using platform::posix::DecodeLabel;
using platform::posix::ParseMountLine;

TEST(LabelName, OnlyBackslashXAndTwoHexDigitsAreAnEscape) {
  struct Case {
    const char* name;
    const char* label;
  };
  for (const Case& c : std::initializer_list<Case>{
           {"USB\\x20STICK", "USB STICK"},
           {"a\\x2fb\\x2Fc", "a/b/c"},
           {"\\x41", "A"},
           {"\\xe3\\x81\\x82", "\xe3\x81\x82"},  // UTF-8 bytes, one escape each
           {"x\\x 4", "x\\x 4"},                 // a space is no hex digit
           {"x\\x+4", "x\\x+4"},                 // nor is a sign
           {"x\\x-1", "x\\x-1"},
           {"x\\x\v4", "x\\x\v4"},  // nor white space before a digit
           {"x\\x4", "x\\x4"},      // one digit only
           {"x\\x4g", "x\\x4g"},
           {"x\\x", "x\\x"},
           {"x\\", "x\\"},
           {"\\x414", "A4"},  // two digits, the third is text
           {"\\\\x41", "\\A"},
       }) {
    EXPECT_EQ(DecodeLabel(c.name), c.label) << c.name;
  }
}

TEST(MountLine, TheFirstThreeFieldsWithTheKernelsEscapesUndone) {
  const auto entry =
      ParseMountLine("/dev/sdb1 /media/my\\040stick\\011tab\\012nl\\134bs vfat rw,relatime 0 0");
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->device, "/dev/sdb1");
  EXPECT_EQ(entry->root, "/media/my stick\ttab\nnl\\bs");
  EXPECT_EQ(entry->type, "vfat");

  // A backslash without three octal digits is itself.
  EXPECT_EQ(ParseMountLine("srv:/a\\x /mnt/a\\08 nfs rw 0 0")->root, "/mnt/a\\08");
  EXPECT_EQ(ParseMountLine("srv:/a\\x /mnt/a\\08 nfs rw 0 0")->device, "srv:/a\\x");
}

TEST(MountLine, ALineWithoutThreeFieldsIsNoEntry) {
  EXPECT_FALSE(ParseMountLine(""));
  EXPECT_FALSE(ParseMountLine("none /mnt"));
  EXPECT_TRUE(ParseMountLine("none /mnt tmpfs"));
}

// A mount point of 1,276 bytes, nearly all spaces: the kernel writes each as "\040", so its
// line is over 5,000 bytes. The table gives the whole point, once.
TEST(MountTable, AMountPointOfAnyLengthIsReadWhole) {
  if (geteuid() != 0 || !test::ScopedMount::PrivateMountTable()) {
    GTEST_SKIP() << "mounting a tmpfs in a mount namespace of the test's own needs root";
  }
  test::TempDir temp;
  std::string point = temp.str();
  const std::string tail = "/end\tof\\it";
  while (point.size() + tail.size() < 1276) {
    const std::size_t room = 1276 - tail.size() - point.size() - 1;  // less the "/"
    point += "/" + std::string(std::min<std::size_t>(room, 200), ' ');
  }
  point += tail;
  ASSERT_EQ(point.size(), 1276u);
  std::filesystem::create_directories(point);
  const test::ScopedMount mounted = test::ScopedMount::Tmpfs(point);
  if (!mounted.reason().empty()) GTEST_SKIP() << mounted.reason();

  const std::vector<platform::MountEntry> table = platform::MountTable();
  const auto at = std::find_if(table.begin(), table.end(),
                               [&](const auto& e) { return e.root.starts_with(temp.str()); });
  ASSERT_NE(at, table.end());
  EXPECT_EQ(at->root, point);
  EXPECT_EQ(at->type, "tmpfs");
  EXPECT_EQ(std::count_if(table.begin(), table.end(),
                          [&](const auto& e) { return e.root.starts_with(temp.str()); }),
            1);
}

}  // namespace
}  // namespace quandor
