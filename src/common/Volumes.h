#pragma once
// SPDX-License-Identifier: MIT
// The drives a window offers, as the system reports them.
#include <string>
#include <vector>

#include "platform/Folders.h"

namespace quandor {

// A drive: on Windows a letter with ":", on Linux a mounted volume named by its mount point.
struct Volume {
  std::string root;   // "C:\" or "/media/usb"
  std::string label;  // may be empty
};

class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  // The drives, without asking any volume what could keep the caller waiting: what is shown
  // beside each is what the last Relearn found.
  virtual std::vector<Volume> Volumes() = 0;
  // The drive list is being filled (at start, opened, refreshed): what each drive is (its
  // kind, its label) is asked afresh.
  virtual void Relearn() {}
  // 0 when the volume's root can be read, else the platform's error number.
  virtual int ReadError(const std::string& root) = 0;
  // The files and sub-folders of a folder (platform::ListFolder).
  virtual platform::FolderContents ReadFolder(const std::string& folder) {
    return platform::ListFolder(folder);
  }
};

}  // namespace quandor
