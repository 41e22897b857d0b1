#pragma once
// SPDX-License-Identifier: MIT
// Path specs (a folder, a separator and a file-name pattern) and the ways the file list's
// spec is built from the folder list and the pattern box.
#include <optional>
#include <string>
#include <string_view>

#include "browser/PathRules.h"

namespace quandor {

struct PathSpecParts {
  std::string folder;   // everything before the last separator; a bare drive at a root
  std::string pattern;  // everything after it, possibly empty
  friend bool operator==(const PathSpecParts&, const PathSpecParts&) = default;
};

// Splits at the last separator; nullopt when there is none. The one split of a spec: the
// jumps and the file list take folder and pattern from it alike. The separator is the
// style's own only ("/" in a Windows spec is part of the pattern). Windows: "C:\*.txt" gives
// the bare drive "C:"; Posix: "/*.txt" gives the root "/".
std::optional<PathSpecParts> SplitPathSpec(std::string_view spec,
                                           PathStyle style = platform::NativePathStyle());

enum class PatternText { Trimmed, Untrimmed };

// Folder, separator, pattern text with the spaces around it removed. At a root this doubles
// the separator, which the file list accepts.
std::string PlainJoin(std::string_view folder, std::string_view patternText,
                      PathStyle style = platform::NativePathStyle());

// Folder, a separator only when the folder does not end in one, pattern text.
std::string GuardedJoin(std::string_view folder, std::string_view patternText,
                        PatternText form = PatternText::Trimmed,
                        PathStyle style = platform::NativePathStyle());

// A chosen-files entry: the guarded join of a folder and a file name, nothing trimmed.
inline std::string EntryPath(std::string_view folder, std::string_view name,
                             PathStyle style = platform::NativePathStyle()) {
  return GuardedJoin(folder, name, PatternText::Untrimmed, style);
}

}  // namespace quandor
