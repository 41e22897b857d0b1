#pragma once
// SPDX-License-Identifier: MIT
// The drives a window offers, as the system reports them.
#include <string>
#include <vector>

namespace quandor {

// A drive: on Windows a letter with ":", on Linux a mounted volume named by its mount point.
struct Volume {
  std::string root;   // "C:\" or "/media/usb"
  std::string label;  // may be empty
};

class VolumeSource {
 public:
  virtual ~VolumeSource() = default;
  virtual std::vector<Volume> Volumes() = 0;
  // 0 when the volume's root can be read, else the platform's error number.
  virtual int ReadError(const std::string& root) = 0;
};

}  // namespace quandor
