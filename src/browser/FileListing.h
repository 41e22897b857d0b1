#pragma once
// SPDX-License-Identifier: MIT
// What the file list and the folder list show, read from the file system: the core of the
// toolkit's lists, so their rules hold (and are tested) without any widget.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/Volumes.h"
#include "browser/ChosenFiles.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "browser/PathRules.h"

namespace quandor {

struct FileListing {
  ListError error;
  std::string folder;              // the folder the spec named, normalized
  std::string pattern;             // the text after the spec's last separator
  std::vector<std::string> names;  // matching files, by CompareNames, at most the limit
  std::size_t matched = 0;         // how many files matched, those beyond the limit too
  ListedOrigins origins;           // what the names were when read, by row
};

// Lists the files of the spec's folder (split as SplitPathSpec splits it: the text up to its
// last separator, "\" on Windows; trailing doubled separators name the same folder, a bare
// drive its root) that match the pattern after it. Hidden files are left out. A folder that
// is not absolute or cannot be read is an error; so is, on Windows, a pattern holding a
// character that would name another place or no name can hold (":", "/", "|").
// Within a move the folder is read through `move` (null: read afresh).
FileListing ListFilesForSpec(std::string_view spec, std::size_t limit = kMaxListEntries,
                             MoveReadings* move = nullptr,
                             PathStyle style = platform::NativePathStyle());

// The same without copying a name: the folder's reading and the places of the names in it.
// Within a move, the same folder and pattern give the same `sorted` again. ListFilesForSpec
// is this with the names taken out, for a list that holds its own copies (the Win32 list
// box); the Qt list shows the reading itself.
struct FileMatches {
  ListError error;
  std::string folder;
  std::string pattern;
  std::shared_ptr<const platform::FolderContents> contents;
  std::shared_ptr<const SortedMatches> sorted;  // set when there is no error
};
FileMatches MatchFilesForSpec(std::string_view spec, std::size_t limit = kMaxListEntries,
                              MoveReadings* move = nullptr,
                              PathStyle style = platform::NativePathStyle());
// The names the matches stand for, in order.
std::vector<std::string> NamesOf(const FileMatches& matches);
// The same, moved out of the reading when `matches` are the last hold on their sorted
// matches: a move remembers a reading only together with what was matched in it, so then the
// move has forgotten the reading (it ended, or a box made it read afresh) and no later step
// can be handed it. Otherwise (a move still running) the names are copied.
std::vector<std::string> TakeNamesOf(FileMatches& matches);
// What those names were when the folder was read, by their rows.
ListedOrigins OriginsOf(const FileMatches& matches);

// What the folder list shows of a folder: the reading itself, no name copied. `places` are
// those of the sub-folders in `contents->folders`, by CompareNames.
struct FolderRows {
  ListError error;
  std::string folder;  // normalized
  std::shared_ptr<const platform::FolderContents> contents;
  std::vector<std::size_t> places;
};

// Opens a folder for the folder list: normalized (a bare drive is its root), on a drive that
// `volumes` knows and can read, and readable itself. The drive check goes through `volumes`
// so a test can make a drive unreadable; null skips it. Within a move the folder is read
// through `move` (null: read afresh).
FolderRows OpenFolderRows(std::string_view path, VolumeSource* volumes,
                          MoveReadings* move = nullptr,
                          PathStyle style = platform::NativePathStyle());

// The roots of the volumes, in the source's order.
std::vector<std::string> VolumeRoots(VolumeSource& volumes);

}  // namespace quandor
