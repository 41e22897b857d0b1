#pragma once
// SPDX-License-Identifier: MIT
// The system's volumes with every question that can wait on a volume asked through
// VolumeWaits: whether a drive's root can be read and what a folder holds, each under the
// drive that holds it, so a volume that does not answer holds up only its own questions and
// costs the window one bounded wait. A front-end's volume source derives from it and lists
// the drives.
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/VolumeWaits.h"

namespace quandor {

class WaitedVolumes : public VolumeSource {
 public:
  // Bounded by the given waits, or by waits of its own that let no window repaint.
  WaitedVolumes() : waits_(own_) {}
  explicit WaitedVolumes(VolumeWaits& waits) : waits_(waits) {}

  std::vector<Volume> Volumes() final;
  // A root that does not answer in time gives the system's number for a timeout.
  int ReadError(const std::string& root) override;
  // A folder whose volume does not answer in time is a reading with that error.
  platform::FolderContents ReadFolder(const std::string& folder) override;

 protected:
  // The drives as the system lists them, asking no volume what could wait.
  virtual std::vector<Volume> ListVolumes() = 0;
  VolumeWaits& Waits() { return waits_; }

 private:
  // The drive that holds a path, among the drives last listed: what its questions wait on.
  std::string VolumeOf(const std::string& path);

  VolumeWaits own_;
  VolumeWaits& waits_;
  std::vector<std::string> roots_;
};

}  // namespace quandor
