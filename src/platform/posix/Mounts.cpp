// SPDX-License-Identifier: MIT
// The mount table from /proc/self/mounts (getmntent decodes its escaped spaces), labels from
// /dev/disk/by-label.
#include "platform/Mounts.h"

#include <dirent.h>
#include <fcntl.h>
#include <mntent.h>
#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

// udev writes a label's unsafe characters as "\xNN".
std::string DecodeLabel(const std::string& name) {
  std::string label;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
      const std::string hex = name.substr(i + 2, 2);
      char* end = nullptr;
      const long value = std::strtol(hex.c_str(), &end, 16);
      if (end == hex.c_str() + 2) {
        label += static_cast<char>(value);
        i += 3;
        continue;
      }
    }
    label += name[i];
  }
  return label;
}

std::string RealPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

}  // namespace

std::vector<MountEntry> MountTable() {
  std::vector<MountEntry> entries;
  FILE* table = setmntent("/proc/self/mounts", "r");
  if (!table) return entries;
  mntent entry{};
  char buffer[4096];
  while (getmntent_r(table, &entry, buffer, sizeof buffer)) {
    std::string device = entry.mnt_fsname;
    // A device may be named through a link (/dev/mapper/..., /dev/root): the labels are
    // known by the device itself. Only the device folder is looked at.
    if (device.starts_with("/dev/")) device = RealPath(device);
    entries.push_back(MountEntry{entry.mnt_dir, entry.mnt_type, device});
  }
  endmntent(table);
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
    labels[RealPath(folder + "/" + name)] = DecodeLabel(name);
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
