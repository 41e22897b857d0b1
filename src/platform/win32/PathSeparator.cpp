#include "platform/PathSeparator.h"

namespace platform {

char PathSeparator() { return '\\'; }

bool EntryIsPathSpec(const std::string& entry) { return entry.size() >= 2 && entry[1] == ':'; }

}  // namespace platform
