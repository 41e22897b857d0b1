#pragma once
// SPDX-License-Identifier: MIT
// Which mounted volumes the drive list offers on Linux, from the mount table's own fields. A
// drive is a mounted folder, whether or not this user can open it (choosing one that cannot
// be read says why); what the kernel and the system keep for themselves is left out by the
// type of its file system, never by where it is mounted, so removable media under
// /run/media/<user>/ or /media are drives like any other.
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/MountPointKinds.h"

namespace quandor {

struct Mount {
  std::string root;   // the mount point
  std::string type;   // the file system type ("ext4", "tmpfs", "proc")
  std::string label;  // may be empty
};

// The drives among the mounts (in mount order, a later mount on the same point hiding an
// earlier one), "/" first and the rest by mount point. Left out: kernel and pseudo file
// systems (proc, sysfs, cgroup, ...) and whatever is mounted inside one; a memory file system
// mounted inside another one (the system's runtime folders such as /run/user/<uid>); a mount
// point that `isFolder` refuses (a file bound over a file). `isFolder` is asked only of the
// mount points that are not left out by their type.
std::vector<Volume> DrivesAmongMounts(const std::vector<Mount>& mounts,
                                      const std::function<bool(const std::string&)>& isFolder);

// The drives of the system's mount table, labels from the device folder. No volume is asked
// anything on this thread: whether a mount point is a folder goes through `kinds`.
std::vector<Volume> MountedVolumes(MountPointKinds& kinds);

}  // namespace quandor
