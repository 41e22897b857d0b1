// SPDX-License-Identifier: MIT
#include "platform/posix/FolderIdentityOf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

namespace platform::posix {
namespace {

constexpr decltype(statfs::f_type) kOverlayFs = 0x794C7630;  // statfs f_type

}  // namespace

bool FolderIdentityOf(int fd, FolderIdentity& identity) {
  struct statx st {};
  if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_BTIME, &st) != 0) {
    return false;
  }
  identity = {};
  identity.device = makedev(st.stx_dev_major, st.stx_dev_minor);
  identity.inode = st.stx_ino;
  // overlayfs keeps a folder's inode number when a change copies it up to the upper layer,
  // but reports the birth time of the copy from then on: there it tells nothing apart.
  // Asked only where there is a birth time: a FUSE volume, which mostly reports none, is not
  // asked one more thing.
  struct statfs volume {};
  if ((st.stx_mask & STATX_BTIME) && !(fstatfs(fd, &volume) == 0 && volume.f_type == kOverlayFs)) {
    identity.birth =
        static_cast<std::uint64_t>(st.stx_btime.tv_sec) * 1'000'000'000u + st.stx_btime.tv_nsec;
  }
  return true;
}

}  // namespace platform::posix
