#pragma once
// SPDX-License-Identifier: MIT
// Starts another program as its own process, directly (no shell), without waiting for it.
#include "common/Launcher.h"

namespace quandor::qtui {

class ProcessLauncher final : public Launcher {
 public:
  // False when the program cannot be started (missing, not executable).
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

}  // namespace quandor::qtui
