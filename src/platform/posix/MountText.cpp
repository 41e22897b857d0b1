// SPDX-License-Identifier: MIT
#include "platform/posix/MountText.h"

#include <vector>

#include "platform/HexDigits.h"

namespace platform::posix {
namespace {

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The kernel writes a backslash and three octal digits for each byte it escapes; anything
// else is the byte itself.
std::string UnescapeField(std::string_view field) {
  std::string out;
  out.reserve(field.size());
  for (std::size_t i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size() && IsOctal(field[i + 1]) &&
        IsOctal(field[i + 2]) && IsOctal(field[i + 3])) {
      out += static_cast<char>(((field[i + 1] - '0') << 6) | ((field[i + 2] - '0') << 3) |
                               (field[i + 3] - '0'));
      i += 3;
    } else {
      out += field[i];
    }
  }
  return out;
}

}  // namespace

std::optional<MountEntry> ParseMountLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (fields.size() < 3) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size()) return std::nullopt;
    const std::size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    fields.push_back(line.substr(start, at - start));
  }
  return MountEntry{UnescapeField(fields[1]), UnescapeField(fields[2]), UnescapeField(fields[0])};
}

std::string DecodeLabel(std::string_view name) {
  std::string label;
  label.reserve(name.size());
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (name[i] == '\\' && i + 3 < name.size() && name[i + 1] == 'x') {
      const int high = HexDigitValue(name[i + 2]);
      const int low = HexDigitValue(name[i + 3]);
      if (high >= 0 && low >= 0) {
        label += static_cast<char>((high << 4) | low);
        i += 3;
        continue;
      }
    }
    label += name[i];
  }
  return label;
}

}  // namespace platform::posix
