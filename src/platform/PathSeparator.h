#pragma once
// SPDX-License-Identifier: MIT
// The path rules that differ between Windows and Linux.
#include <string>
#include <string_view>

namespace platform {

// "\" on Windows, "/" on Linux.
char PathSeparator();

// Whether a function-key entry names a place (a path spec) rather than a bare pattern:
// on Windows its second character is ":", on Linux it begins with "/".
bool EntryIsPathSpec(const std::string& entry);

// The path a chosen-files entry names, as it is stamped, shown and compared. No Windows file
// name begins or ends with a space, so there the entry is trimmed; a Linux name may, so there
// the entry is taken exactly as it is held. The result views `entry`.
std::string_view ChosenEntryPath(std::string_view entry);

}  // namespace platform
