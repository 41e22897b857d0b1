#pragma once
// SPDX-License-Identifier: MIT
// A launcher for tests: records every start and answers with a set result.
#include <string>
#include <vector>

#include "common/Launcher.h"

namespace quandor::test {

struct StartedProgram {
  std::string program;
  std::vector<std::string> arguments;
  friend bool operator==(const StartedProgram&, const StartedProgram&) = default;
};

class ScriptedLauncher : public Launcher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override {
    started.push_back({program, arguments});
    return succeeds;
  }

  bool succeeds = true;
  std::vector<StartedProgram> started;
};

}  // namespace quandor::test
