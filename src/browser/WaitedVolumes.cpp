// SPDX-License-Identifier: MIT
#include "browser/WaitedVolumes.h"

#include "browser/PathRules.h"

namespace quandor {

std::vector<Volume> WaitedVolumes::Volumes() {
  std::vector<Volume> volumes = ListVolumes();
  // Rebuilt on each listing, so VolumeOf matches paths against the drives listed last.
  roots_.clear();
  for (const Volume& volume : volumes) roots_.push_back(volume.root);
  return volumes;
}

std::string WaitedVolumes::VolumeOf(const std::string& path) {
  if (roots_.empty()) Volumes();
  // A path on no listed drive stands as its own volume name, so its waits are kept apart from
  // those of the drives.
  return DriveOfPath(path, roots_).value_or(path);
}

int WaitedVolumes::ReadError(const std::string& root) {
  int error = 0;
  const std::optional<int> answer = waits_.Ask<int>(
      VolumeOf(root), [root] { return platform::FolderReadError(root); }, error);
  // An answer may itself be an error number; the timeout number is used only when no answer came.
  return answer ? *answer : error;
}

platform::FolderContents WaitedVolumes::ReadFolder(const std::string& folder) {
  int error = 0;
  std::optional<platform::FolderContents> answer = waits_.Ask<platform::FolderContents>(
      VolumeOf(folder), [folder] { return platform::ListFolder(folder); }, error);
  if (answer) return std::move(*answer);
  platform::FolderContents unanswered;
  unanswered.error = error;
  return unanswered;
}

}  // namespace quandor
