// SPDX-License-Identifier: MIT
#include "qtui/toolkit/PlatformChoice.h"

#include <algorithm>
#include <utility>

namespace quandor::qtui {

// Adds a platform option to an argument list when neither the environment value nor a separate
// argument names one; otherwise the list comes back unchanged.
std::vector<std::string> WithPreferredPlatform(const char* environmentPlatform,
                                               std::vector<std::string> arguments) {
  const bool inEnvironment = environmentPlatform != nullptr && *environmentPlatform != '\0';
  // Qt reads its options anywhere after the program's name, with one dash or two.
  const bool inArguments =
      arguments.size() > 1 && std::any_of(arguments.begin() + 1, arguments.end(),
                                          [](const std::string& argument) {
                                            return argument == "-platform" ||
                                                   argument == "--platform";
                                          });
  if (inEnvironment || inArguments || arguments.empty()) return arguments;
  // The option goes in behind the program's name: {"app", "x"} becomes {"app", "-platform",
  // "xcb;wayland", "x"}. The check for an empty list above keeps begin() + 1 valid.
  arguments.insert(arguments.begin() + 1, {"-platform", kPreferredPlatforms});
  return arguments;
}

}  // namespace quandor::qtui
