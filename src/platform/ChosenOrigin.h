#pragma once
// SPDX-License-Identifier: MIT
// What a chosen file was when it was chosen, kept with its entry so that stamping holds the
// name to it: another program that swaps a chosen name for a symbolic link, or the folder for
// another one, between the choice and the stamp gets no file outside the list stamped.
#include <cstdint>
#include <string>

namespace platform {

// Which folder a folder path led to (Linux: the device and inode number of the folder itself,
// after any symbolic links on the way, and its birth time where the volume keeps one). Device
// and inode both 0 where it is not known (Windows keeps none).
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  // The birth time as nanoseconds since 1970 (modulo 2^64: it is only compared), 0 where it is
  // not known. One number, so that an origin beside each of 32,767 entries stays small.
  std::uint64_t birth = 0;
  bool Known() const { return device != 0 || inode != 0; }
  // The same folder: the same device and inode number and, where both looks saw a birth time,
  // the same one. A folder removed and made again may get the inode number of the one before
  // (ext4 and tmpfs often hand it back); its birth time tells them apart.
  bool SameAs(const FolderIdentity& other) const {
    return device == other.device && inode == other.inode &&
           (birth == 0 || other.birth == 0 || birth == other.birth);
  }
};

struct ChosenOrigin {
  // The name was a symbolic link when it was chosen: it is followed as the user saw it. Any
  // other name is never followed (a link there now is a failure of that file).
  bool link = false;
  // The folder the name was in; a stamp refuses the file when its folder path leads to
  // another one now. Not known: not compared.
  FolderIdentity folder;
};

// Looks once at a file named by its full path (a file dropped onto the list) as it is chosen.
// Windows: nothing to learn.
ChosenOrigin LookAtChosenFile(const std::string& path);

// Whether a full path names a regular file, through a symbolic link too: not a folder, a
// device, a FIFO or a socket, and not gone. Looks without opening anything.
bool IsRegularFile(const std::string& path);

}  // namespace platform
