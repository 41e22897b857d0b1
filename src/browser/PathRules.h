#pragma once
// SPDX-License-Identifier: MIT
// Where a path's drive, root and folders are, by the rules of a path style. Windows: drive
// letters, "\" separators, "C:\" roots. Posix: "/" separators; a drive is a mounted volume
// named by its mount point, and the drive of a path is the volume whose mount point is the
// longest prefix of it; a path that is not absolute names no drive.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Paths.h"

namespace quandor {

using platform::PathStyle;

char Separator(PathStyle style = platform::NativePathStyle());

// The root of the drive among `roots` that holds `path`. Windows looks only at the path's
// first character (the letter, either case); Posix at the whole absolute path.
std::optional<std::string> DriveOfPath(std::string_view path, const std::vector<std::string>& roots,
                                       PathStyle style = platform::NativePathStyle());

// The root folder of a drive text: Windows its first character and ":\"; Posix the mount
// point itself.
std::string DriveRoot(std::string_view drive, PathStyle style = platform::NativePathStyle());

// A folder path in one form: one separator between folders ("/" accepted on Windows too),
// "." and ".." resolved, no trailing separator except at a root, a bare drive ("C:") taken
// as its root. nullopt when the path is not absolute.
std::optional<std::string> NormalizeFolder(std::string_view path,
                                           PathStyle style = platform::NativePathStyle());

struct FolderStep {
  std::string path;   // full path of this folder
  std::string label;  // what the folder list shows for it: the root's path, else the name
  friend bool operator==(const FolderStep&, const FolderStep&) = default;
};

// The folders from the top of a normalized folder's path down to it, the top first: on
// Windows its drive's root ("C:\"), on Posix "/", whichever volumes lie on the way.
std::vector<FolderStep> FolderChain(std::string_view folder,
                                    PathStyle style = platform::NativePathStyle());

}  // namespace quandor
