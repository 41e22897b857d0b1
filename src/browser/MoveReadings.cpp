// SPDX-License-Identifier: MIT
#include "browser/MoveReadings.h"

#include <utility>

namespace quandor {

std::shared_ptr<const platform::FolderContents> MoveReadings::Read(const std::string& folder) {
  if (depth_ > 0) {
    if (const auto it = folders_.find(folder); it != folders_.end()) return it->second;
  }
  if (onSystemRead) onSystemRead(folder);
  auto contents = std::make_shared<const platform::FolderContents>(
      readFolder ? readFolder(folder) : platform::ListFolder(folder));
  if (depth_ > 0) folders_.emplace(folder, contents);
  return contents;
}

std::shared_ptr<const SortedMatches> MoveReadings::Matches(
    const platform::FolderContents& contents, const std::string& pattern, std::size_t limit,
    const std::function<SortedMatches()>& list) {
  if (depth_ == 0) return std::make_shared<const SortedMatches>(list());
  // A reading stays alive as long as the move remembers it, so its address names it.
  auto key = std::make_tuple(&contents, pattern, limit);
  if (const auto it = matches_.find(key); it != matches_.end()) return it->second;
  auto matches = std::make_shared<const SortedMatches>(list());
  matches_.emplace(std::move(key), matches);
  return matches;
}

std::vector<Volume> MoveReadings::Volumes(VolumeSource& source) {
  if (depth_ == 0) return source.Volumes();
  if (!volumes_) volumes_ = source.Volumes();
  return *volumes_;
}

bool MoveReadings::FirstShowing(const std::string& fault) {
  if (depth_ == 0) return true;
  return shown_.insert(fault).second;
}

void MoveReadings::AtEnd(std::function<void()> last) {
  if (depth_ == 0) {
    last();
    return;
  }
  atEnd_ = std::move(last);
}

void MoveReadings::BoxShown() {
  // The matches go with the readings: they are known by the reading's address.
  matches_.clear();
  folders_.clear();
  volumes_.reset();
}

void MoveReadings::Forget() {
  BoxShown();
  shown_.clear();
  // Taken out first: what it shows may let another move run.
  if (const std::function<void()> last = std::exchange(atEnd_, nullptr)) last();
}

}  // namespace quandor
