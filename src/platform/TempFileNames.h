#pragma once
// SPDX-License-Identifier: MIT
// The names of the temporary files a save writes next to the settings file, so that a later
// save can find those that a killed one left behind.
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// "<target>.<process id>.tmp": one name per process.
std::string TempFileName(const std::string& target, unsigned long processId);

// The process id in a temporary file's name for the file named `base` (no folder), in this
// form or in the "<base>.<process id>-<attempt>.tmp" form of earlier versions; nothing for
// any other name.
std::optional<unsigned long> TempFileProcess(std::string_view base, std::string_view name);

}  // namespace platform
