#include "platform/PathSeparator.h"

namespace platform {

char PathSeparator() { return '/'; }

bool EntryIsPathSpec(const std::string& entry) { return !entry.empty() && entry[0] == '/'; }

}  // namespace platform
