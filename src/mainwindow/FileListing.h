#pragma once
// What the file list and the folder list show, read from the file system: the core of the
// toolkit's lists, so their rules hold (and are tested) without any widget.
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/ListError.h"
#include "mainwindow/MoveMemory.h"
#include "mainwindow/PathRules.h"
#include "mainwindow/WindowEnvironment.h"

namespace quandor {

struct FileListing {
  ListError error;
  std::string folder;              // the folder the spec named, normalized
  std::string pattern;             // the text after the spec's last separator
  std::vector<std::string> names;  // matching files, by CompareNames, at most the limit
  std::size_t matched = 0;         // how many files matched, those beyond the limit too
};

// Lists the files of the spec's folder (the text up to its last separator; trailing doubled
// separators name the same folder, a bare drive its root) that match the pattern after it.
// Hidden files are left out. A folder that is not absolute or cannot be read is an error;
// so is, on Windows, a pattern holding a character no name can hold (":" naming a drive).
// Within a move the folder is read through `move` (null: read afresh).
FileListing ListFilesForSpec(std::string_view spec, std::size_t limit = kMaxListEntries,
                             MoveMemory* move = nullptr,
                             PathStyle style = platform::NativePathStyle());

struct FolderView {
  ListError error;
  std::string folder;                   // normalized
  std::vector<std::string> subfolders;  // by CompareNames
};

// Opens a folder for the folder list: normalized (a bare drive is its root), on a drive that
// `volumes` knows and can read, and readable itself. The drive check goes through `volumes`
// so a test can make a drive unreadable; null skips it. Within a move the folder is read
// through `move` (null: read afresh).
FolderView OpenFolder(std::string_view path, VolumeSource* volumes, MoveMemory* move = nullptr,
                      PathStyle style = platform::NativePathStyle());

// The roots of the volumes, in the source's order.
std::vector<std::string> VolumeRoots(VolumeSource& volumes);

}  // namespace quandor
