// SPDX-License-Identifier: MIT
#include "platform/posix/FolderIdentityOf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace platform::posix {

bool FolderIdentityOf(int fd, FolderIdentity& identity) {
  struct statx st {};
  if (statx(fd, "", AT_EMPTY_PATH | AT_STATX_SYNC_AS_STAT, STATX_INO | STATX_BTIME, &st) != 0) {
    return false;
  }
  identity = {};
  identity.device = makedev(st.stx_dev_major, st.stx_dev_minor);
  identity.inode = st.stx_ino;
  if (st.stx_mask & STATX_BTIME) {
    identity.birthKnown = true;
    identity.birthSeconds = st.stx_btime.tv_sec;
    identity.birthNanos = st.stx_btime.tv_nsec;
  }
  return true;
}

}  // namespace platform::posix
