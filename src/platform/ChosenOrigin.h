#pragma once
// SPDX-License-Identifier: MIT
// What a chosen file was when it was chosen, kept with its entry so that stamping holds the
// name to it: another program that swaps a chosen name for a symbolic link, or the folder for
// another one, between the choice and the stamp gets no file outside the list stamped.
#include <cstdint>
#include <string>

namespace platform {

// Which folder a folder path led to (Linux: st_dev and st_ino of the folder itself, after any
// symbolic links on the way). Both 0 where it is not known (Windows keeps none).
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool Known() const { return device != 0 || inode != 0; }
  bool operator==(const FolderIdentity&) const = default;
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
