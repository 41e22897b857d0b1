// SPDX-License-Identifier: MIT
// Windows names its volumes by drive letter: there is no mount table to read.
#include "platform/Mounts.h"

namespace platform {

std::vector<MountEntry> MountTable() { return {}; }
std::map<std::string, std::string> DeviceLabels() { return {}; }
bool MountPointIsFolder(const std::string&) { return true; }

}  // namespace platform
