// SPDX-License-Identifier: MIT
#include "platform/PathSeparator.h"

namespace platform {

char PathSeparator() { return '\\'; }

bool EntryIsPathSpec(const std::string& entry) { return entry.size() >= 2 && entry[1] == ':'; }

std::string_view ChosenEntryPath(std::string_view entry) {
  while (!entry.empty() && entry.front() == ' ') entry.remove_prefix(1);
  while (!entry.empty() && entry.back() == ' ') entry.remove_suffix(1);
  return entry;
}

}  // namespace platform
