// SPDX-License-Identifier: MIT
#include "browser/DriveLetters.h"

namespace quandor {
namespace {

template <class Visit>
void ForEachRoot(std::uint32_t letters, Visit visit) {
  for (int i = 0; i < 26; ++i) {
    if (letters & (std::uint32_t{1} << i)) visit(std::string(1, static_cast<char>('A' + i)) + ":\\");
  }
}

}  // namespace

void DriveLetterLabels::Learn() {
  std::map<std::string, std::string> labels;
  DriveLetterSystem* system = &system_;
  ForEachRoot(system_.Letters(), [&](const std::string& root) {
    int error = 0;
    const std::optional<DriveKind> kind =
        waits_.Ask<DriveKind>(root, [system, root] { return system->KindOf(root); }, error);
    std::optional<std::optional<std::string>> label;
    if (kind == DriveKind::Fixed) {
      label = waits_.Ask<std::optional<std::string>>(
          root, [system, root] { return system->LabelOf(root); }, error);
    } else if (kind == DriveKind::Remote) {
      const std::string drive = root.substr(0, 2);
      label = waits_.Ask<std::optional<std::string>>(
          root, [system, drive] { return system->ConnectionOf(drive); }, error);
    }
    labels[root] = label && *label ? **label : std::string();
  });
  labels_ = std::move(labels);
}

std::vector<Volume> DriveLetterLabels::Volumes() {
  std::vector<Volume> volumes;
  ForEachRoot(system_.Letters(), [&](const std::string& root) {
    const auto known = labels_.find(root);
    volumes.push_back(Volume{root, known == labels_.end() ? std::string() : known->second});
  });
  return volumes;
}

}  // namespace quandor
