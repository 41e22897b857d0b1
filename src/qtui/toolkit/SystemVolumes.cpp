// SPDX-License-Identifier: MIT
#include "qtui/toolkit/SystemVolumes.h"

#include <QDir>
#include <QStorageInfo>

#include "browser/MountedDrives.h"
#include "platform/Paths.h"

namespace quandor::qtui {
namespace {

std::vector<Volume> WindowsDrives() {
  std::vector<Volume> volumes;
  for (const QFileInfo& drive : QDir::drives()) {
    const QString root = QDir::toNativeSeparators(drive.absoluteFilePath());
    Volume volume{root.toStdString(), {}};
    const QStorageInfo storage(drive.absoluteFilePath());
    if (storage.isValid() && storage.isReady()) volume.label = storage.name().toStdString();
    volumes.push_back(std::move(volume));
  }
  return volumes;
}

}  // namespace

std::vector<Volume> SystemVolumes::ListVolumes() {
  return platform::NativePathStyle() == platform::PathStyle::Windows ? WindowsDrives()
                                                                     : MountedVolumes(kinds_);
}

}  // namespace quandor::qtui
