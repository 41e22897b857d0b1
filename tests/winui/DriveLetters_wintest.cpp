// SPDX-License-Identifier: MIT
// The drive letters through the real calls: the temporary folder's drive is a fixed one, with
// no remote name, and the window's volume source offers it.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/TempDir.h"
#include "winui/toolkit/SystemServices.h"

namespace quandor {
namespace {

TEST(Win32DriveLettersTest, TheTemporaryFoldersDriveIsAFixedOneWithoutARemoteName) {
  const test::TempDir temp;
  const std::string root = temp.str().substr(0, 3);
  winui::Win32DriveLetters letters;
  EXPECT_TRUE(letters.Letters() & (std::uint32_t{1} << (root[0] - 'A')));
  EXPECT_EQ(letters.KindOf(root), DriveKind::Fixed);
  EXPECT_FALSE(letters.ConnectionOf(root.substr(0, 2)));

  winui::Win32Volumes volumes;
  const std::vector<Volume> all = volumes.Volumes();
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const Volume& v) { return v.root == root; }));
  EXPECT_EQ(volumes.ReadError(root), 0);
}

}  // namespace
}  // namespace quandor
