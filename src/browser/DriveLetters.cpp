// SPDX-License-Identifier: MIT
#include "browser/DriveLetters.h"

namespace quandor {

std::vector<Volume> DriveLetterVolumes(DriveLetterSystem& system) {
  std::vector<Volume> volumes;
  const std::uint32_t letters = system.Letters();
  for (int i = 0; i < 26; ++i) {
    if (!(letters & (std::uint32_t{1} << i))) continue;
    const std::string drive = std::string(1, static_cast<char>('A' + i)) + ":";
    Volume volume{drive + "\\", {}};
    switch (system.KindOf(volume.root)) {
      case DriveKind::Fixed:
        volume.label = system.LabelOf(volume.root).value_or("");
        break;
      case DriveKind::Remote:
        volume.label = system.ConnectionOf(drive).value_or("");
        break;
      default:
        break;
    }
    volumes.push_back(std::move(volume));
  }
  return volumes;
}

}  // namespace quandor
