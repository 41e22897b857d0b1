// SPDX-License-Identifier: MIT
#include "platform/posix/CreationTime.h"

#include <sys/vfs.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace platform::posix {
namespace {

// statfs f_type values.
constexpr std::uint32_t kFuse = 0x65735546;  // ntfs-3g among others
constexpr std::uint32_t kCifs = 0xFF534D42;  // SMB 1
constexpr std::uint32_t kSmb2 = 0xFE534D42;  // SMB 2 and 3

// The held file by a path that the attribute calls accept; it names the file itself, not a
// new lookup of the path that was checked.
std::string HeldPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

class SystemAttributes : public VolumeAttributes {
 public:
  long FileSystemType(int fd) override {
    struct statfs volume {};
    if (fstatfs(fd, &volume) != 0) return -1;
    return static_cast<long>(volume.f_type);
  }
  int SetAttribute(int fd, const char* name, const unsigned char* value,
                   std::size_t size) override {
    return setxattr(HeldPath(fd).c_str(), name, value, size, 0);
  }
  long GetAttribute(int fd, const char* name, unsigned char* value, std::size_t size) override {
    return static_cast<long>(getxattr(HeldPath(fd).c_str(), name, value, size));
  }
};

SystemAttributes systemAttributes;
VolumeAttributes* current = &systemAttributes;

// The file-system types learned while stamp runs are open on this thread, by device. A command
// meets few volumes, so a short list searched in order is all it needs.
struct LearnedTypes {
  int openRuns = 0;
  std::vector<std::pair<dev_t, long>> byDevice;
};
thread_local LearnedTypes learned;

long FileSystemTypeOf(VolumeAttributes& volume, int fd, const dev_t* device) {
  if (learned.openRuns == 0 || !device) return volume.FileSystemType(fd);
  for (const auto& [known, type] : learned.byDevice) {
    if (known == *device) return type;
  }
  const long type = volume.FileSystemType(fd);
  if (type != -1) learned.byDevice.emplace_back(*device, type);
  return type;
}

// The NTFS file time in the attribute's 8 little-endian bytes.
std::uint64_t CountOf(const unsigned char (&bytes)[8]) {
  std::uint64_t count = 0;
  for (int i = 0; i < 8; ++i) count |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return count;
}

bool NotOffered(int error) { return error == ENOTSUP || error == EOPNOTSUPP || error == ENODATA; }

}  // namespace

VolumeAttributes& CurrentVolumeAttributes() { return *current; }

void UseVolumeAttributes(VolumeAttributes* attributes) {
  current = attributes ? attributes : &systemAttributes;
  learned.byDevice.clear();  // learned from the attributes that were in use
}

void OpenVolumeTypes() { ++learned.openRuns; }

void CloseVolumeTypes() {
  if (learned.openRuns > 0 && --learned.openRuns == 0) learned.byDevice.clear();
}

const char* CreationTimeAttribute(long fileSystemType) {
  // Only where the name is known to mean the creation time. The ntfs3 driver, for one, stores
  // any name it does not know as a plain extended attribute, so trying one blindly would
  // "succeed" without setting anything.
  switch (static_cast<std::uint32_t>(fileSystemType)) {
    case kFuse:
      return "system.ntfs_crtime";
    case kCifs:
    case kSmb2:
      return "user.cifs.creationtime";
    default:
      return nullptr;
  }
}

bool GetCreationTime(int fd, const dev_t* device, FileTime& creation) {
  VolumeAttributes& volume = CurrentVolumeAttributes();
  const long type = FileSystemTypeOf(volume, fd, device);
  const char* name = type == -1 ? nullptr : CreationTimeAttribute(type);
  unsigned char kept[8];
  if (!name || volume.GetAttribute(fd, name, kept, sizeof kept) != static_cast<long>(sizeof kept)) {
    return false;
  }
  creation = FileTimeFromCount(CountOf(kept));
  return true;
}

bool SetCreationTime(int fd, const dev_t* device, const FileTime& creation) {
  VolumeAttributes& volume = CurrentVolumeAttributes();
  const long type = FileSystemTypeOf(volume, fd, device);
  if (type == -1) return false;
  const char* name = CreationTimeAttribute(type);
  if (!name) return true;

  // Every file on ntfs-3g or an SMB share reports its creation time there. Other FUSE volumes
  // (sshfs, bindfs, gocryptfs, ...) have no such attribute: they may refuse to set it, or
  // keep it as a plain one, so it is set only where the file already has it.
  unsigned char kept[8];
  const long size = volume.GetAttribute(fd, name, kept, sizeof kept);
  if (size != static_cast<long>(sizeof kept)) {
    return size >= 0 || NotOffered(errno) || errno == ERANGE;  // none, or not a file time
  }

  unsigned char bytes[8];
  const std::uint64_t count = FileTimeCount(creation);
  for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(count >> (8 * i));
  if (volume.SetAttribute(fd, name, bytes, sizeof bytes) != 0) return NotOffered(errno);

  if (volume.GetAttribute(fd, name, kept, sizeof kept) != static_cast<long>(sizeof kept)) {
    return false;
  }
  return FileTimesWithin(creation, FileTimeFromCount(CountOf(kept)), 2);
}

}  // namespace platform::posix
