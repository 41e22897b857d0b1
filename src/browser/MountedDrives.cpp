// SPDX-License-Identifier: MIT
#include "browser/MountedDrives.h"

#include <algorithm>
#include <map>
#include <set>

#include "browser/PathRules.h"
#include "platform/Mounts.h"

namespace quandor {
namespace {

bool IsPseudo(const std::string& type) {
  static const std::set<std::string> kPseudoTypes{
      "proc",      "sysfs",    "devtmpfs", "devpts",      "cgroup",      "cgroup2",
      "securityfs", "pstore",  "debugfs",  "tracefs",     "bpf",         "configfs",
      "fusectl",   "hugetlbfs", "mqueue",  "autofs",      "binfmt_misc", "nsfs",
      "efivarfs",  "rpc_pipefs", "selinuxfs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal"};
  return kPseudoTypes.contains(type);
}

bool IsMemory(const std::string& type) { return type == "tmpfs" || type == "ramfs"; }

}  // namespace

std::vector<Volume> DrivesAmongMounts(const std::vector<Mount>& mounts,
                                      const std::function<bool(const std::string&)>& isFolder) {
  std::map<std::string, const Mount*> top;  // the last mount on each normalized point
  for (const Mount& mount : mounts) {
    if (const auto root = NormalizeFolder(mount.root, PathStyle::Posix)) top[*root] = &mount;
  }
  std::vector<std::string> roots;
  for (const auto& [root, mount] : top) roots.push_back(root);

  // Whether a mount point is the system's own: a pseudo file system, a place inside one, or
  // a memory file system inside another memory file system.
  std::map<std::string, bool> own;
  // Ordered by path, so every holder is decided before what is mounted inside it.
  for (const auto& [root, mount] : top) {
    bool left = IsPseudo(mount->type);
    if (!left && root != "/") {
      const auto holder =
          DriveOfPath(*NormalizeFolder(root + "/..", PathStyle::Posix), roots, PathStyle::Posix);
      if (holder) {
        const Mount& outer = *top.at(*holder);
        left = own.at(*holder) || (IsMemory(mount->type) && IsMemory(outer.type));
      }
    }
    own[root] = left;
  }

  std::vector<Volume> drives{{"/", {}}};
  for (const auto& [root, mount] : top) {
    if (root == "/") {
      drives.front().label = mount->label;
      continue;
    }
    if (own.at(root) || !isFolder(root)) continue;
    drives.push_back(Volume{root, mount->label});
  }
  return drives;  // "/" first, then by path: the map's order
}

std::vector<Volume> MountedVolumes(MountPointKinds& kinds) {
  const std::map<std::string, std::string> labels = platform::DeviceLabels();
  std::vector<Mount> mounts;
  for (const platform::MountEntry& entry : platform::MountTable()) {
    const auto label = labels.find(entry.device);
    mounts.push_back(Mount{entry.root, entry.type, label == labels.end() ? "" : label->second});
  }
  // The points that their type does not leave out are asked about together, off this thread.
  std::vector<std::string> candidates;
  for (const Volume& drive : DrivesAmongMounts(mounts, [](const std::string&) { return true; })) {
    if (drive.root != "/") candidates.push_back(drive.root);
  }
  const std::set<std::string> notFolders = kinds.NotFolders(candidates);
  return DrivesAmongMounts(mounts,
                           [&](const std::string& root) { return !notFolders.contains(root); });
}

}  // namespace quandor
