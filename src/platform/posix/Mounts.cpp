// SPDX-License-Identifier: MIT
// The mount table from /proc/self/mounts, read line by line whole however long a mount point
// is (getmntent's fixed buffer would cut one), labels from /dev/disk/by-label.
#include "platform/Mounts.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#include <fstream>

#include "platform/posix/MountText.h"

namespace platform {
namespace {

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

std::vector<MountEntry> MountTable() {
  std::vector<MountEntry> entries;
  std::ifstream table("/proc/self/mounts");
  std::string line;
  while (std::getline(table, line)) {
    std::optional<MountEntry> entry = posix::ParseMountLine(line);
    if (!entry) continue;
    // A device may be named through a link (/dev/mapper/..., /dev/root): the labels are
    // known by the device itself. Only the device folder is looked at.
    if (entry->device.starts_with("/dev/")) entry->device = RealPath(entry->device);
    entries.push_back(std::move(*entry));
  }
  return entries;
}

std::map<std::string, std::string> DeviceLabels() {
  std::map<std::string, std::string> labels;
  const std::string folder = "/dev/disk/by-label";
  DIR* dir = opendir(folder.c_str());
  if (!dir) return labels;
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    labels[RealPath(folder + "/" + name)] = posix::DecodeLabel(name);
  }
  closedir(dir);
  return labels;
}

bool MountPointIsFolder(const std::string& root) {
  // The type only, from what the kernel has cached: a FUSE or NFS volume is not asked.
  struct statx facts {};
  if (statx(AT_FDCWD, root.c_str(), AT_STATX_DONT_SYNC | AT_NO_AUTOMOUNT | AT_SYMLINK_NOFOLLOW,
            STATX_TYPE, &facts) != 0) {
    return true;  // cannot tell: offered, and choosing it shows why it cannot be read
  }
  return S_ISDIR(facts.stx_mode);
}

}  // namespace platform
