#pragma once
// SPDX-License-Identifier: MIT
// Reading a folder once: its files and its sub-folders, hidden entries left out.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/ChosenOrigin.h"

namespace platform {

struct FolderContents {
  int error = 0;            // 0, or the platform's error number when the folder cannot be read
  FolderIdentity identity;  // the folder that was read (Linux)
  // Plain names of what is not a folder, hidden left out. Mutable so that the list showing
  // them can move them out of a shared reading once nothing can read them again
  // (browser/FileListing.h: TakeNamesOf).
  mutable std::vector<std::string> files;
  std::vector<std::size_t> fileLinks;  // places in `files` of symbolic links, ascending (Linux)
  std::vector<std::string> folders;    // plain names of sub-folders, hidden left out
};

// Reads the folder in one pass. Hidden: Linux names beginning with "."; Windows entries with
// the hidden or the system attribute. "." and ".." are never listed. `wantFolders` false
// skips collecting sub-folders (the file list needs none).
FolderContents ListFolder(const std::string& folder, bool wantFolders = true);

// 0 when the folder can be opened for listing, else the platform's error number.
int FolderReadError(const std::string& folder);

// The process's current folder as the system holds it: on Linux its bytes from getcwd (a name
// need not be UTF-8), on Windows GetCurrentDirectoryW in UTF-8. Empty when it cannot be had.
std::string CurrentFolder();

}  // namespace platform
