#pragma once
// SPDX-License-Identifier: MIT
// The identity of a held folder (platform/ChosenOrigin.h), looked at one way wherever it is
// taken: when its files are listed, when a file is dropped, when a stamp run opens it.
#include "platform/ChosenOrigin.h"

namespace platform::posix {

// The folder that `fd` holds (O_PATH is enough): device, inode number and, where the volume
// keeps one that belongs to that inode (not on overlayfs), its birth time. False with errno
// when it cannot be looked at.
bool FolderIdentityOf(int fd, FolderIdentity& identity);

}  // namespace platform::posix
