// SPDX-License-Identifier: MIT
// The drives of the system's mount table with a volume that hardly answers and one that cannot
// be opened mounted: both are drives, and reading the list asks neither of them anything.
#include <gtest/gtest.h>

#include <algorithm>

#include "browser/MountedDrives.h"
#include "platform/Mounts.h"
#include "support/TempDir.h"
#include "support/TestVolume.h"

namespace quandor {
namespace {

bool HasRoot(const std::vector<Volume>& volumes, const std::string& root) {
  return std::any_of(volumes.begin(), volumes.end(),
                     [&](const Volume& v) { return v.root == root; });
}

TEST(MountedVolumesTest, ASlowAndAClosedVolumeAreDrivesAndAreNotAsked) {
  test::TempDir temp;
  const test::TestVolume slow(temp.str() + "/slow", test::TestVolume::Kind::Slow);
  if (!slow.reason().empty()) GTEST_SKIP() << slow.reason();
  const test::TestVolume closed(temp.str() + "/closed", test::TestVolume::Kind::Closed);
  if (!closed.reason().empty()) GTEST_SKIP() << closed.reason();

  MountPointKinds kinds(platform::MountPointIsFolder);
  const std::vector<Volume> drives = MountedVolumes(kinds);
  EXPECT_EQ(drives.front().root, "/");
  EXPECT_TRUE(HasRoot(drives, slow.root()));
  EXPECT_TRUE(HasRoot(drives, closed.root()));
  MountedVolumes(kinds);  // a second reading, as the next move makes
  EXPECT_EQ(slow.Requests(), "");
  EXPECT_EQ(closed.Requests(), "");
}

}  // namespace
}  // namespace quandor
