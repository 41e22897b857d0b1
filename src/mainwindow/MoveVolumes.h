#pragma once
// The volumes as the browser's moves see them: within a move the list is read from the system
// once (MoveMemory), outside one afresh at every request.
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "mainwindow/MoveMemory.h"

namespace quandor {

class MoveVolumes : public VolumeSource {
 public:
  MoveVolumes(VolumeSource& system, MoveMemory& move) : system_(system), move_(move) {}
  std::vector<Volume> Volumes() override { return move_.Volumes(system_); }
  int ReadError(const std::string& root) override { return system_.ReadError(root); }

 private:
  VolumeSource& system_;
  MoveMemory& move_;
};

}  // namespace quandor
