#pragma once
// SPDX-License-Identifier: MIT
// Starting another program, as the About window's button does.
#include <string>
#include <vector>

namespace quandor {

// Starts another program directly (no shell), in a normal window, without waiting for it.
class Launcher {
 public:
  virtual ~Launcher() = default;
  virtual bool Start(const std::string& program, const std::vector<std::string>& arguments) = 0;
};

}  // namespace quandor
