#pragma once
// SPDX-License-Identifier: MIT
// A small real file system, made on an image file and mounted for the length of a test
// (Linux, as root): ext4 with 128-byte inodes, FAT, or NTFS through ntfs-3g; or a folder shown
// again through another FUSE file system.
#include <string>

#include "support/TempDir.h"

namespace quandor::test {

class VolumeImage {
 public:
  enum class Kind {
    Ext4SmallInodes,  // mkfs.ext4 -I 128: times from 1901-12-13 to 2038-01-19 only
    Fat,              // mkfs.vfat: 1980 to 2107 in 2-second steps (the kernel's vfat, or fusefat)
    Ntfs,             // mkntfs, mounted by ntfs-3g over FUSE
    FuseReadOnlyAttributes,  // a folder shown again by bindfs --xattr-ro: FUSE, not NTFS,
                             // refusing to set any extended attribute
  };

  explicit VolumeImage(Kind kind);
  ~VolumeImage();
  VolumeImage(const VolumeImage&) = delete;
  VolumeImage& operator=(const VolumeImage&) = delete;

  // "" when the volume is mounted, else why it could not be made here (for GTEST_SKIP).
  const std::string& reason() const { return reason_; }
  // The mount point; the volume's root.
  const std::string& root() const { return root_; }
  // Writes a file at the volume's root and returns its path.
  std::string Write(const std::string& name, const std::string& content = "x") const;

  // Unmounts the volume (lazily: detached at once, let go when its last user is done), waits
  // until no process holds the image any more (a FUSE server writes it out as it ends), and
  // mounts it again at the same place. "" when it is mounted again, else what failed.
  std::string MountAgain(bool lazily = false);
  // Only the first half of MountAgain: unmounts; the wait and the mount follow in MountAgain's
  // second half, FinishMountAgain, so that a test can stamp on the detached volume in between.
  std::string Unmount(bool lazily);
  std::string FinishMountAgain();

 private:
  Kind kind_;
  TempDir dir_;  // the image (or folder) and, inside it, the mount point
  std::string image_;
  std::string root_;
  std::string reason_;
  bool mounted_ = false;
};

}  // namespace quandor::test
