#pragma once
// SPDX-License-Identifier: MIT
// Which drive letters the drive list offers on Windows, and what it shows beside each: a
// fixed drive's volume label; a network drive's remote name as Windows keeps it; a removable
// or CD drive only its letter (without a medium that would wait or fail). Asking a letter's
// kind or label can wait on its volume (a network drive whose server stopped), so those
// questions are asked only when the drive list is filled, each through VolumeWaits; between
// fillings the letters in use are read alone (which asks no volume) and keep what the last
// filling found. The letters' system is a seam, so tests can script drives no test machine
// has.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/VolumeWaits.h"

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

// The letters and what the last filling learnt of them. The system must outlive the
// questions it is asked (a question that did not come back may still run).
class DriveLetterLabels {
 public:
  DriveLetterLabels(DriveLetterSystem& system, VolumeWaits& waits)
      : system_(system), waits_(waits) {}

  // Asks each letter in use its kind and then, by kind, its label or remote name: one
  // question a letter, under its root, all asked at once through the waits, so the filling
  // waits at most one bound however many drives do not answer. A letter that does not answer
  // in time is shown bare until a later filling finds it answering.
  void Learn();
  // The letters in use now, in letter order, each with what the last Learn found (a letter
  // that came since is shown bare).
  std::vector<Volume> Volumes();

 private:
  DriveLetterSystem& system_;
  VolumeWaits& waits_;
  std::map<std::string, std::string> labels_;  // by root
};

}  // namespace quandor
