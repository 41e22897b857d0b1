#pragma once
// SPDX-License-Identifier: MIT
// The texts the mount table and the device folder write, taken apart (Linux): a line of
// /proc/self/mounts, whose fields are octal-escaped, and a label link's name, which udev
// writes with "\xNN" escapes.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Mounts.h"

namespace platform::posix {

// One line of /proc/self/mounts (device, mount point, type, options, two numbers), of any
// length: the first three fields with the kernel's escapes ("\040" for a space, "\011",
// "\012", "\134") turned back into their bytes. nullopt for a line with fewer than three
// fields. The device is taken as written; resolving links is the caller's.
std::optional<MountEntry> ParseMountLine(std::string_view line);

// A label as udev names its link: "\x" followed by exactly two hex digits is that byte; any
// other text, a lone "\x" included, stands for itself.
std::string DecodeLabel(std::string_view name);

}  // namespace platform::posix
