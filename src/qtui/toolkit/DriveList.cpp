// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DriveList.h"

#include <QSignalBlocker>

namespace quandor::qtui {

DriveList::DriveList(VolumeSource& volumes, QWidget* parent)
    : QComboBox(parent), state_(volumes, *this) {
  state_.Refresh();
  connect(this, &QComboBox::activated, this, [this](int index) { state_.Choose(index); });
}

void DriveList::showPopup() {
  state_.Refresh();
  QComboBox::showPopup();
}

void DriveList::ShowDrives(const std::vector<std::string>& captions, int current) {
  const QSignalBlocker blocker(this);
  clear();
  for (const std::string& caption : captions) addItem(QString::fromStdString(caption));
  setCurrentIndex(current);
}

void DriveList::ShowCurrent(int current) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(current);
}

}  // namespace quandor::qtui
