// SPDX-License-Identifier: MIT
#include "browser/DriveListState.h"

#include <algorithm>

#include "platform/Paths.h"

namespace quandor {

// Keeps the current drive as its root text, not as a row, so it survives a rereading that shifts
// the rows. SetDrive and Choose end in MoveTo, which runs onChange; ShowDriveOf changes the drive
// without it. Reread builds roots_ and the captions in one order, so a row of the view indexes
// roots_.
std::string DriveCaption(const Volume& volume, PathStyle style) {
  std::string caption = volume.root;
  if (style == PathStyle::Windows) {
    caption = caption.substr(0, 2);
    std::transform(caption.begin(), caption.end(), caption.begin(), [](char c) {
      return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    });
  }
  if (!volume.label.empty()) caption += " [" + volume.label + "]";
  return caption;
}

int DriveListState::CurrentRow() const {
  const auto it = std::find(roots_.begin(), roots_.end(), drive_);
  return it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin());
}

ListError DriveListState::SetDrive(const std::string& pathOrDrive) {
  auto root = DriveOfPath(pathOrDrive, roots_);
  if (!root) {
    Refresh();
    root = DriveOfPath(pathOrDrive, roots_);
  }
  if (!root) return ErrorFor(platform::ErrorNoSuchDrive());
  MoveTo(*root);
  return {};
}

void DriveListState::Choose(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= roots_.size()) return;
  MoveTo(roots_[static_cast<std::size_t>(row)]);
}

void DriveListState::MoveTo(const std::string& root) {
  if (root == drive_) return;
  // Set before the calls below, so that CurrentRow finds the new row and a handler setting the
  // same drive again returns at once. From Choose, root refers into roots_, which a handler may
  // rebuild, so it is not read after onChange.
  drive_ = root;
  view_.ShowCurrent(CurrentRow());
  if (onChange) onChange();
}

void DriveListState::ShowDriveOf(const std::string& folder) {
  Reread();
  if (const auto root = DriveOfPath(folder, roots_); root && *root != drive_) {
    drive_ = *root;
    view_.ShowCurrent(CurrentRow());
  }
}

void DriveListState::Refresh() {
  volumes_.Relearn();
  Reread();
}

void DriveListState::Reread() {
  const std::vector<Volume> volumes = volumes_.Volumes();
  roots_.clear();
  std::vector<std::string> captions;
  for (const Volume& volume : volumes) {
    roots_.push_back(volume.root);
    captions.push_back(DriveCaption(volume));
  }
  // Gives -1 when the current drive has gone; drive_ keeps its root.
  view_.ShowDrives(captions, CurrentRow());
}

}  // namespace quandor
