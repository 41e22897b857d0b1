#pragma once
// SPDX-License-Identifier: MIT
// The Win32 side of the services a window is given: message boxes, starting another
// program, and the machine's drives.
#include <string>
#include <vector>

#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/Volumes.h"
#include "browser/DriveLetters.h"
#include "browser/WaitedVolumes.h"

namespace quandor::winui {

// MessageBoxW with the style values as they stand, over the active window of the thread,
// modal to the application; returns the answer as it stands. The text is fitted to the
// screen (common/ScreenText.h); Ctrl+C in the box copies it whole, caught by a message hook
// before the box sees the keys.
class Win32MessageBox : public MessageBoxService {
 public:
  int Show(const std::string& text, int style, const std::string& title) override;
};

// CreateProcessW in a normal window that takes the focus; nothing waits for it.
class Win32Launcher : public Launcher {
 public:
  bool Start(const std::string& program, const std::vector<std::string>& arguments) override;
};

// The drive letters' system calls: GetLogicalDrives, GetDriveTypeW, GetVolumeInformationW and
// WNetGetConnectionW.
class Win32DriveLetters : public DriveLetterSystem {
 public:
  std::uint32_t Letters() override;
  DriveKind KindOf(const std::string& root) override;
  std::optional<std::string> LabelOf(const std::string& root) override;
  std::optional<std::string> ConnectionOf(const std::string& drive) override;
};

// The drive letters in use, labelled as DriveLetterLabels allows: the letters' kinds and
// labels are asked when the drive list is filled, every question that can wait on a volume
// through the waits.
class Win32Volumes : public WaitedVolumes {
 public:
  Win32Volumes() : letters_(own_), labels_(letters_, Waits()) {}
  explicit Win32Volumes(VolumeWaits& waits)
      : WaitedVolumes(waits), letters_(own_), labels_(letters_, waits) {}
  explicit Win32Volumes(DriveLetterSystem& letters) : letters_(letters), labels_(letters_, Waits()) {}
  Win32Volumes(VolumeWaits& waits, DriveLetterSystem& letters)
      : WaitedVolumes(waits), letters_(letters), labels_(letters_, waits) {}
  void Relearn() override { labels_.Learn(); }

 private:
  std::vector<Volume> ListVolumes() override { return labels_.Volumes(); }

  Win32DriveLetters own_;
  DriveLetterSystem& letters_;
  DriveLetterLabels labels_;
};

// The command line that hands each argument to a program unchanged (the C runtime's rules).
std::wstring CommandLineFor(const std::wstring& program,
                            const std::vector<std::wstring>& arguments);

}  // namespace quandor::winui
