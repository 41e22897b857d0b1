// SPDX-License-Identifier: MIT
// Which mounts the drive list offers: a table of mount lists as /proc/self/mountinfo gives them.
#include "browser/MountedDrives.h"

#include <gtest/gtest.h>

#include <set>

namespace quandor {
namespace {

std::vector<std::string> Roots(const std::vector<Volume>& volumes) {
  std::vector<std::string> roots;
  for (const Volume& volume : volumes) roots.push_back(volume.root);
  return roots;
}

TEST(DrivesAmongMountsTest, LeavesOutTheSystemsOwnByTypeAndKeepsMediaWherever) {
  const std::vector<Mount> mounts{
      {"/", "ext4", "root"},
      {"/proc", "proc", ""},
      {"/sys", "sysfs", ""},
      {"/sys/fs/cgroup", "tmpfs", ""},  // a memory file system inside a pseudo one
      {"/dev", "devtmpfs", ""},
      {"/dev/shm", "tmpfs", ""},
      {"/run", "tmpfs", ""},
      {"/run/user/1000", "tmpfs", ""},  // runtime folders inside the runtime file system
      {"/run/lock", "tmpfs", ""},
      {"/run/credentials/x", "ramfs", ""},
      {"/run/user/1000/doc", "fuse.portal", ""},
      {"/run/media/anna/STICK", "vfat", "STICK"},
      {"/media/cdrom", "iso9660", "DISC"},
      {"/snap/core/1", "squashfs", ""},
      {"/home", "btrfs", ""},
      {"/home/anna/ram", "tmpfs", ""},  // a memory file system the user mounted on a disk
      {"/srv/file", "ext4", ""},        // a bind-mounted file
      {"/mnt/private", "ext4", ""},     // a folder the user cannot open: still a drive
  };
  const std::set<std::string> files{"/srv/file"};
  std::vector<std::string> asked;
  const auto isFolder = [&](const std::string& root) {
    asked.push_back(root);
    return !files.contains(root);
  };
  const std::vector<Volume> drives = DrivesAmongMounts(mounts, isFolder);
  EXPECT_EQ(Roots(drives),
            (std::vector<std::string>{"/", "/home", "/home/anna/ram", "/media/cdrom",
                                      "/mnt/private", "/run", "/run/media/anna/STICK"}));
  // Only what the types keep is asked about.
  EXPECT_EQ(asked,
            (std::vector<std::string>{"/home", "/home/anna/ram", "/media/cdrom", "/mnt/private",
                                      "/run", "/run/media/anna/STICK", "/srv/file"}));
  EXPECT_EQ(drives.front().label, "root");
  EXPECT_EQ(drives.back().label, "STICK");
}

TEST(DrivesAmongMountsTest, TheLastMountOnAPointDecidesAndRootIsAlwaysThere) {
  // A stick mounted over a runtime folder's place, and a pseudo system over a disk's.
  const std::vector<Mount> mounts{{"/run", "tmpfs", ""},
                                  {"/run/media/u/X/", "tmpfs", ""},
                                  {"/run/media/u/X", "exfat", "X"},
                                  {"/data", "ext4", ""},
                                  {"/data", "proc", ""}};
  const std::vector<Volume> drives =
      DrivesAmongMounts(mounts, [](const std::string&) { return true; });
  EXPECT_EQ(Roots(drives), (std::vector<std::string>{"/", "/run", "/run/media/u/X"}));
  EXPECT_TRUE(drives.front().label.empty());
}

}  // namespace
}  // namespace quandor
