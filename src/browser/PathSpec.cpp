// SPDX-License-Identifier: MIT
#include "browser/PathSpec.h"

#include "common/TextRules.h"

namespace quandor {

std::optional<PathSpecParts> SplitPathSpec(std::string_view spec, PathStyle style) {
  const std::size_t at = spec.rfind(Separator(style));
  if (at == std::string_view::npos) return std::nullopt;
  // Posix: a spec whose only separator leads names the root.
  const std::size_t folderLength = (style == PathStyle::Posix && at == 0) ? 1 : at;
  // When the separator is the last character, at + 1 equals the size, which substr accepts and
  // answers with an empty pattern.
  return PathSpecParts{std::string(spec.substr(0, folderLength)), std::string(spec.substr(at + 1))};
}

std::string PlainJoin(std::string_view folder, std::string_view patternText, PathStyle style) {
  std::string spec(folder);
  // Added even after a root: "C:\" and "*.txt" give "C:\\*.txt", which SplitPathSpec cuts into
  // "C:\" and "*.txt".
  spec += Separator(style);
  spec += Trim(patternText);
  return spec;
}

std::string GuardedJoin(std::string_view folder, std::string_view patternText, PatternText form,
                        PathStyle style) {
  std::string spec(folder);
  // An empty folder does not end in a separator, so it gets one too and the result starts with it.
  if (!spec.ends_with(Separator(style))) spec += Separator(style);
  spec += form == PatternText::Trimmed ? Trim(patternText) : std::string(patternText);
  return spec;
}

}  // namespace quandor
