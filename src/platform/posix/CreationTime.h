#pragma once
// SPDX-License-Identifier: MIT
// The creation time on the Linux volumes that keep one that can be set. ntfs-3g (over FUSE)
// offers it as the attribute system.ntfs_crtime and SMB mounts as user.cifs.creationtime, both
// the NTFS file time in 8 little-endian bytes. The kernel's own file systems (ext4, btrfs, XFS,
// tmpfs, and the ntfs3 driver) keep their birth time to themselves.
#include <sys/types.h>

#include <cstddef>

#include "platform/FileTimes.h"

namespace platform::posix {

// What setting the creation time needs of a file's volume. A seam, so that tests can stand in
// for an SMB server, which a test machine does not have.
class VolumeAttributes {
 public:
  virtual ~VolumeAttributes() = default;
  // The file-system type (statfs f_type) of the volume that holds the file; -1 with errno.
  virtual long FileSystemType(int fd) = 0;
  // Sets or reads an extended attribute of the file: 0 or the size read; -1 with errno.
  virtual int SetAttribute(int fd, const char* name, const unsigned char* value,
                           std::size_t size) = 0;
  virtual long GetAttribute(int fd, const char* name, unsigned char* value, std::size_t size) = 0;
};

// The attributes in use: the system's, unless a test put its own in place (nullptr puts the
// system's back).
VolumeAttributes& CurrentVolumeAttributes();
void UseVolumeAttributes(VolumeAttributes* attributes);

// The attribute that holds the creation time on a file-system type; nullptr where there is none.
const char* CreationTimeAttribute(long fileSystemType);

// Sets the creation time of the file held by `fd` where its volume offers the attribute (the
// file has it), then reads it back. True when it was set and kept, and when the volume offers
// no such attribute (nothing changes then); false when the volume refused it (permission) or
// kept another time. `device` (st_dev), when the caller knows it, lets an open stamp run ask
// each volume for its type only once.
bool SetCreationTime(int fd, const dev_t* device, const FileTime& creation);

// Reads the creation time from the attribute of the volume that holds the file. False when the
// volume offers no such attribute or the file has none.
bool GetCreationTime(int fd, const dev_t* device, FileTime& creation);

// The stamp runs open on this thread (platform::StampRun): while there is one, the volume
// types asked for are kept by device; when the last one closes they are forgotten.
void OpenVolumeTypes();
void CloseVolumeTypes();

}  // namespace platform::posix
