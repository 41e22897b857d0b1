#pragma once
// Which mounted volumes the drive list offers on Linux. A drive is a volume whose mount point
// opens as a folder; what the kernel and the system keep for themselves is left out by the
// type of its file system, never by where it is mounted, so removable media under
// /run/media/<user>/ or /media are drives like any other.
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"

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
// point that `opensAsFolder` refuses (a bind-mounted file, another user's private folder).
std::vector<Volume> DrivesAmongMounts(const std::vector<Mount>& mounts,
                                      const std::function<bool(const std::string&)>& opensAsFolder);

}  // namespace quandor
