#pragma once
// The machine's drives. Windows: the drive letters ("C:\"), labels of drives that are ready.
// Linux: the mounted volumes by mount point whose mount point opens as a folder, the
// system's own file systems left out by type (MountedDrives.h), "/" always there.
// A drive can be read when its root can be opened as a folder.
#include "common/Volumes.h"

namespace quandor {

class SystemVolumes : public VolumeSource {
 public:
  std::vector<Volume> Volumes() override;
  int ReadError(const std::string& root) override;
};

}  // namespace quandor
