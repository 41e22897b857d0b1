#pragma once
// SPDX-License-Identifier: MIT
// The machine's drives. Windows: the drive letters ("C:\"), labels of drives that are ready.
// Linux: the mounted volumes by mount point, from the mount table alone, the system's own
// file systems and files bound over files left out (MountedDrives.h), "/" always there; no
// other volume is touched while the list is read. A drive can be read when its root can be
// opened as a folder, which is asked only of the drive being moved to; that question and the
// reading of folders wait on their volume no longer than the waits' bound (WaitedVolumes).
#include "browser/MountPointKinds.h"
#include "browser/WaitedVolumes.h"
#include "platform/Mounts.h"

namespace quandor::qtui {

class SystemVolumes : public WaitedVolumes {
 public:
  SystemVolumes() = default;
  explicit SystemVolumes(VolumeWaits& waits) : WaitedVolumes(waits) {}

 private:
  std::vector<Volume> ListVolumes() override;

  MountPointKinds kinds_{platform::MountPointIsFolder};  // each point asked once a run
};

}  // namespace quandor::qtui
