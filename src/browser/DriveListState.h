#pragma once
// SPDX-License-Identifier: MIT
// The drive list's state and rules, for every toolkit's drive list and the tests' stand-in:
// which drives there are (read through the given source, the window's move volumes), which
// one is current, and when the change handling runs. The toolkit draws what this holds and
// turns the user's choice into Choose.
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "browser/ListError.h"
#include "browser/PathRules.h"

namespace quandor {

// What a drive list shows; the toolkit's control draws it.
class DriveListView {
 public:
  virtual ~DriveListView() = default;
  // Every entry again, with the current one marked (-1: none); no change handling runs.
  virtual void ShowDrives(const std::vector<std::string>& captions, int current) = 0;
  virtual void ShowCurrent(int current) = 0;
};

// An entry's text: Windows the letter in small print ("c:"), Posix the mount point; then the
// label in brackets where there is one.
std::string DriveCaption(const Volume& volume, PathStyle style = platform::NativePathStyle());

class DriveListState {
 public:
  DriveListState(VolumeSource& volumes, DriveListView& view) : volumes_(volumes), view_(view) {}

  // The current drive's root ("C:\", "/media/usb"); empty before one is set.
  const std::string& Drive() const { return drive_; }
  const std::vector<std::string>& Roots() const { return roots_; }
  // The row of the current drive, -1 when it is not among them.
  int CurrentRow() const;

  // Moves to the drive holding the path or drive text (Windows: its first character). A text
  // that names none of the drives read reads them again, for one that came since; one that
  // still names none is refused. The same drive again does nothing; another one runs
  // onChange inside the call.
  ListError SetDrive(const std::string& pathOrDrive);
  // The user chose an entry: as SetDrive for its drive.
  void Choose(int row);
  // Shows the drive that holds a folder without running onChange; the drives are read
  // again, so one mounted since the last reading is found, but what each drive is (its kind
  // and label) is not asked again: a folder change never waits on another volume.
  void ShowDriveOf(const std::string& folder);
  // Fills the list: what each drive is asked afresh (VolumeSource::Relearn), the drives read
  // again, the current one kept. At start, when the list is opened, and for a drive text
  // that names none of the drives read.
  void Refresh();

  std::function<void()> onChange;

 private:
  void MoveTo(const std::string& root);
  void Reread();

  VolumeSource& volumes_;
  DriveListView& view_;
  std::vector<std::string> roots_;
  std::string drive_;
};

}  // namespace quandor
