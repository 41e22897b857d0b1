// SPDX-License-Identifier: MIT
#include "platform/PathSeparator.h"

namespace platform {

char PathSeparator() { return '/'; }

bool EntryIsPathSpec(const std::string& entry) { return !entry.empty() && entry[0] == '/'; }

std::string_view ChosenEntryPath(std::string_view entry) { return entry; }

}  // namespace platform
