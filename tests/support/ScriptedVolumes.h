#pragma once
// SPDX-License-Identifier: MIT
// A volume source for tests: a chosen list of drives, each readable as the system finds it
// unless the test makes it unreadable with an error number of its choice (a drive without a
// medium cannot be had on a test machine).
#include <map>
#include <string>
#include <vector>

#include "common/Volumes.h"

namespace quandor::test {

class ScriptedVolumes : public VolumeSource {
 public:
  ScriptedVolumes() = default;
  explicit ScriptedVolumes(std::vector<std::string> roots);

  void Add(const std::string& root, const std::string& label = "");
  void MakeUnreadable(const std::string& root, int errorNumber) { errors_[root] = errorNumber; }

  std::vector<Volume> Volumes() override {
    ++listings;
    return volumes_;
  }
  int ReadError(const std::string& root) override;

  // How often ReadError was asked about a root, and how often the list of volumes.
  int readChecks = 0;
  int listings = 0;

 private:
  std::vector<Volume> volumes_;
  std::map<std::string, int> errors_;
};

// The error number a drive without a medium gives: ERROR_NOT_READY on Windows, EIO on Linux.
int NotReadyError();

}  // namespace quandor::test
