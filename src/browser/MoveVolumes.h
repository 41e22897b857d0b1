#pragma once
// SPDX-License-Identifier: MIT
// The volumes as the browser's moves see them: within a move the list is read from the system
// once (MoveReadings), outside one afresh at every request; the folders the move reads are
// read through the system's volumes, so their waits are bounded as the volumes bound them.
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/MoveReadings.h"

namespace quandor {

class MoveVolumes : public VolumeSource {
 public:
  MoveVolumes(VolumeSource& system, MoveReadings& move) : system_(system), move_(move) {
    move_.readFolder = [&system](const std::string& folder) { return system.ReadFolder(folder); };
  }
  std::vector<Volume> Volumes() override { return move_.Volumes(system_); }
  void Relearn() override { system_.Relearn(); }
  int ReadError(const std::string& root) override { return system_.ReadError(root); }
  platform::FolderContents ReadFolder(const std::string& folder) override {
    return system_.ReadFolder(folder);
  }

 private:
  VolumeSource& system_;
  MoveReadings& move_;
};

}  // namespace quandor
