#pragma once
// SPDX-License-Identifier: MIT
// The volumes as the browser's moves see them: within a move the list is read from the system
// once (MoveReadings), outside one afresh at every request.
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/MoveReadings.h"

namespace quandor {

class MoveVolumes : public VolumeSource {
 public:
  MoveVolumes(VolumeSource& system, MoveReadings& move) : system_(system), move_(move) {}
  std::vector<Volume> Volumes() override { return move_.Volumes(system_); }
  int ReadError(const std::string& root) override { return system_.ReadError(root); }

 private:
  VolumeSource& system_;
  MoveReadings& move_;
};

}  // namespace quandor
