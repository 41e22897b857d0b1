// SPDX-License-Identifier: MIT
// Windows names its system information tool in the registry: there is no list to search.
#include "platform/ProgramSearch.h"

namespace platform {

std::string FindSystemInfoTool() { return {}; }

}  // namespace platform
