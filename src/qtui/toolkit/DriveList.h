#pragma once
// The drive list: a drop-down of the machine's drives (Windows: letters; Linux: mounted
// volumes by mount point), with their labels. Its current drive is a root. Choosing another
// entry, or setting another drive from code, runs onChange at once, inside the setter.
// Setting does not read the drive; a text that names no drive is refused with an error.
#include <QComboBox>
#include <functional>
#include <string>
#include <vector>

#include "common/Volumes.h"
#include "mainwindow/ListError.h"

namespace quandor {

class DriveList : public QComboBox {
 public:
  explicit DriveList(VolumeSource& volumes, QWidget* parent = nullptr);

  // The current drive's root ("C:\", "/media/usb"); empty before one is set.
  const std::string& drive() const { return drive_; }
  // Moves to the drive holding the path or drive text (Windows: its first character).
  ListError setDrive(const std::string& pathOrDrive);
  // Shows the drive that holds a folder without running onChange (the volumes are read
  // again, so one mounted since the last reading is found).
  void showDriveOf(const std::string& folder);
  // Reads the volumes again, keeping the current drive.
  void refresh();

  const std::vector<std::string>& roots() const { return roots_; }

  std::function<void()> onChange;

 protected:
  void showPopup() override;

 private:
  void choose(int index);
  void showCurrent();

  VolumeSource& volumes_;
  std::vector<std::string> roots_;
  std::string drive_;
};

}  // namespace quandor
