#pragma once
// SPDX-License-Identifier: MIT
// The mounted volumes as the system's mount table lists them (Linux). Reading the table asks
// no volume anything, so a slow or dead one (a FUSE or network server that does not answer)
// cannot hold it up. Windows has drive letters instead: there the table is empty.
#include <map>
#include <string>
#include <vector>

namespace platform {

struct MountEntry {
  std::string root;    // the mount point
  std::string type;    // the file system type ("ext4", "tmpfs", "fuse.sshfs")
  std::string device;  // what is mounted ("/dev/sda1", "server:/export")
};

// The table's entries in mount order.
std::vector<MountEntry> MountTable();

// The labels of block devices, by the device's path: read from the device folder's label
// links (/dev/disk/by-label), not from the volumes.
std::map<std::string, std::string> DeviceLabels();

// Whether a mount point is a folder (a file can be bound over a file). Asked of the system's
// cached facts where it keeps them, but a volume may still be asked and not answer: callers
// ask it off the window's thread.
bool MountPointIsFolder(const std::string& root);

}  // namespace platform
