#pragma once
// SPDX-License-Identifier: MIT
// The drive list: a drop-down of drive letters with their volume labels, drawn from the
// core's DriveListState.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Volumes.h"
#include "browser/DriveListState.h"
#include "browser/ListError.h"
#include "browser/MoveReadings.h"
#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

class DriveList : public Control, private DriveListView {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place, VolumeSource& volumes);
  DriveListState& State() { return *state_; }
  const std::string& Drive() const { return state_->Drive(); }
  ListError SetDrive(const std::string& pathOrDrive) { return state_->SetDrive(pathOrDrive); }
  // Shows the drive that holds a folder, without the change handling.
  void ShowDriveOf(const std::string& folder) { state_->ShowDriveOf(folder); }
  // Reads the drives again, keeping the current one.
  void Refresh() { state_->Refresh(); }
  const std::vector<std::string>& Roots() const { return state_->Roots(); }
  // Chooses an entry as the user does.
  void Choose(int index) { state_->Choose(index); }
  void OnCommand(int code) override;
  void Layout(UINT dpi) override;

  std::function<void()> onChange;

 private:
  DriveListView& View() { return *this; }
  void ShowDrives(const std::vector<std::string>& captions, int current) override;
  void ShowCurrent(int current) override;
  std::optional<DriveListState> state_;
};

}  // namespace quandor::winui
