#pragma once
// The path rules that differ between Windows and Linux.
#include <string>

namespace platform {

// "\" on Windows, "/" on Linux.
char PathSeparator();

// Whether a function-key entry names a place (a path spec) rather than a bare pattern:
// on Windows its second character is ":", on Linux it begins with "/".
bool EntryIsPathSpec(const std::string& entry);

}  // namespace platform
