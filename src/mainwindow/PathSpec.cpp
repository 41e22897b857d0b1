#include "mainwindow/PathSpec.h"

#include "common/Text.h"

namespace quandor {

std::optional<PathSpecParts> SplitPathSpec(std::string_view spec, PathStyle style) {
  const std::size_t at = spec.rfind(Separator(style));
  if (at == std::string_view::npos) return std::nullopt;
  PathSpecParts parts{std::string(spec.substr(0, at)), std::string(spec.substr(at + 1))};
  if (style == PathStyle::Posix && at == 0) parts.folder = "/";
  return parts;
}

std::string PlainJoin(std::string_view folder, std::string_view patternText, PathStyle style) {
  std::string spec(folder);
  spec += Separator(style);
  spec += Trim(patternText);
  return spec;
}

std::string GuardedJoin(std::string_view folder, std::string_view patternText, PatternText form,
                        PathStyle style) {
  std::string spec(folder);
  if (!spec.ends_with(Separator(style))) spec += Separator(style);
  spec += form == PatternText::Trimmed ? Trim(patternText) : std::string(patternText);
  return spec;
}

}  // namespace quandor
