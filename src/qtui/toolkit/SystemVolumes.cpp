// SPDX-License-Identifier: MIT
#include "qtui/toolkit/SystemVolumes.h"

#include <QDir>
#include <QStorageInfo>

#include "browser/MountedDrives.h"
#include "platform/Folders.h"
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

std::vector<Volume> SystemVolumes::Volumes() {
  return platform::NativePathStyle() == platform::PathStyle::Windows ? WindowsDrives()
                                                                     : MountedVolumes(kinds_);
}

int SystemVolumes::ReadError(const std::string& root) { return platform::FolderReadError(root); }

}  // namespace quandor::qtui
