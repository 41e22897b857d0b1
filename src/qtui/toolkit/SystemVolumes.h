#pragma once
// SPDX-License-Identifier: MIT
// The machine's drives. Windows: the drive letters ("C:\"), labels of drives that are ready.
// Linux: the mounted volumes by mount point, from the mount table alone, the system's own
// file systems and files bound over files left out (MountedDrives.h), "/" always there; no
// other volume is touched while the list is read. A drive can be read when its root can be
// opened as a folder, which is asked only of the drive being moved to.
#include "common/Volumes.h"
#include "browser/MountPointKinds.h"
#include "platform/Mounts.h"

namespace quandor::qtui {

class SystemVolumes : public VolumeSource {
 public:
  std::vector<Volume> Volumes() override;
  int ReadError(const std::string& root) override;

 private:
  MountPointKinds kinds_{platform::MountPointIsFolder};  // each point asked once a run
};

}  // namespace quandor::qtui
