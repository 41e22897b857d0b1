#pragma once
// SPDX-License-Identifier: MIT
// The drive list on Qt: a drop-down that draws a DriveListState (its drives, their captions,
// the current one) and hands the user's choice to it. Opening the drop-down reads the drives
// again. The shown drive is the selected item of the drop-down's list.
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/DriveListState.h"

namespace quandor::qtui {

class DriveList : public QComboBox, private DriveListView {
  DriveListState state_;  // first: onChange below refers to it

 public:
  explicit DriveList(VolumeSource& volumes, QWidget* parent = nullptr);

  DriveListState& state() { return state_; }
  const std::string& drive() const { return state_.Drive(); }
  ListError setDrive(const std::string& pathOrDrive) { return state_.SetDrive(pathOrDrive); }
  void showDriveOf(const std::string& folder) { state_.ShowDriveOf(folder); }
  void refresh() { state_.Refresh(); }
  const std::vector<std::string>& roots() const { return state_.Roots(); }

  std::function<void()>& onChange = state_.onChange;

 protected:
  void showPopup() override;
  void hidePopup() override;

 private:
  void ShowDrives(const std::vector<std::string>& captions, int current) override;
  void ShowCurrent(int current) override;
  void SelectShownItem();
};

}  // namespace quandor::qtui
