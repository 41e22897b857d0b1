#include "toolkit/SystemVolumes.h"

#include <QDir>
#include <QStorageInfo>
#include <algorithm>
#include <set>

#include "platform/Folders.h"
#include "platform/Paths.h"

namespace quandor {
namespace {

bool IsPseudo(const QStorageInfo& storage) {
  static const std::set<QByteArray> kPseudoTypes{
      "proc",       "sysfs",      "devtmpfs", "devpts",          "cgroup",      "cgroup2",
      "securityfs", "pstore",     "debugfs",  "tracefs",         "bpf",         "configfs",
      "fusectl",    "hugetlbfs",  "mqueue",   "autofs",          "binfmt_misc", "nsfs",
      "efivarfs",   "rpc_pipefs", "squashfs", "fuse.gvfsd-fuse", "fuse.portal", "ramfs"};
  if (kPseudoTypes.count(storage.fileSystemType())) return true;
  const QString root = storage.rootPath();
  for (const char* system : {"/proc", "/sys", "/dev", "/run", "/snap"}) {
    const QString prefix = QString::fromLatin1(system);
    if (root == prefix || root.startsWith(prefix + '/')) return true;
  }
  return false;
}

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

std::vector<Volume> MountedVolumes() {
  std::vector<Volume> volumes{{"/", {}}};
  for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
    if (!storage.isValid() || IsPseudo(storage)) continue;
    const std::string root = storage.rootPath().toStdString();
    if (root == "/") {
      volumes.front().label = storage.name().toStdString();
      continue;
    }
    const auto same = [&](const Volume& v) { return v.root == root; };
    if (std::none_of(volumes.begin(), volumes.end(), same)) {
      volumes.push_back(Volume{root, storage.name().toStdString()});
    }
  }
  std::sort(volumes.begin(), volumes.end(),
            [](const Volume& a, const Volume& b) { return a.root < b.root; });
  return volumes;
}

}  // namespace

std::vector<Volume> SystemVolumes::Volumes() {
  return platform::NativePathStyle() == platform::PathStyle::Windows ? WindowsDrives()
                                                                     : MountedVolumes();
}

int SystemVolumes::ReadError(const std::string& root) { return platform::FolderReadError(root); }

}  // namespace quandor
