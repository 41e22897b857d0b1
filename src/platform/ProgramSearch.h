#pragma once
// SPDX-License-Identifier: MIT
// Where the system's information tool is when the registry does not name one.
#include <string>

namespace platform {

// The full path of the first known system information tool that the program search path
// holds, or "" when there is none. Linux: the first of hardinfo2, hardinfo, kinfocenter and
// gnome-system-monitor found as an executable file in an absolute folder of PATH, searched in
// order; empty and relative entries (".", "bin") are passed over. Windows names its tool in the registry and has no such list: always "".
std::string FindSystemInfoTool();

}  // namespace platform
