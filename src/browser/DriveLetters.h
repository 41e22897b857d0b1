#pragma once
// SPDX-License-Identifier: MIT
// Which drive letters the drive list offers on Windows, and what it shows beside each, asking
// only what cannot keep the window waiting: a fixed drive's volume label; a network drive's
// remote name as Windows keeps it (its server is not asked, and a dead one must not hold up a
// start or a move); a removable or CD drive only its letter (without a medium that would wait
// or fail). The letters' system is a seam, so tests can script drives no test machine has.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Volumes.h"

namespace quandor {

enum class DriveKind { Fixed, Remote, Removable, CdRom, Other };

class DriveLetterSystem {
 public:
  virtual ~DriveLetterSystem() = default;
  // Bit 0 for A: up to bit 25 for Z: (GetLogicalDrives).
  virtual std::uint32_t Letters() = 0;
  // What kind of drive a root ("C:\") is (GetDriveTypeW).
  virtual DriveKind KindOf(const std::string& root) = 0;
  // The volume label (GetVolumeInformationW); nullopt when it cannot be read.
  virtual std::optional<std::string> LabelOf(const std::string& root) = 0;
  // The remote name of a network drive ("Z:") as Windows keeps it (WNetGetConnectionW).
  virtual std::optional<std::string> ConnectionOf(const std::string& drive) = 0;
};

// The drives in letter order, each with the label the rules above allow.
std::vector<Volume> DriveLetterVolumes(DriveLetterSystem& system);

}  // namespace quandor
