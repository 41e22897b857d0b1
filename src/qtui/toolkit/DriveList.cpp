// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DriveList.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QSignalBlocker>

#include "qtui/toolkit/DriveListAccessible.h"

namespace quandor::qtui {

DriveList::DriveList(VolumeSource& volumes, QWidget* parent)
    : QComboBox(parent), state_(volumes, *this) {
  DriveListAccessible::Install();
  state_.Refresh();
  connect(this, &QComboBox::activated, this, [this](int index) { state_.Choose(index); });
  connect(this, &QComboBox::currentIndexChanged, this, [this] { SelectShownItem(); });
}

// The drop-down's own list marks the shown drive as its one selected item, open or closed:
// assistive tools read a drop-down's value from the selected item of that list, at the
// focus and at each change. The closed list has no current item, which would report itself
// focused.
void DriveList::SelectShownItem() {
  QItemSelectionModel* selection = view()->selectionModel();
  const QModelIndex shown = model()->index(currentIndex(), modelColumn(), rootModelIndex());
  selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
  if (shown.isValid()) {
    selection->select(shown, QItemSelectionModel::ClearAndSelect);
  } else {
    selection->clear();
  }
}

void DriveList::hidePopup() {
  QComboBox::hidePopup();
  SelectShownItem();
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
  SelectShownItem();
}

void DriveList::ShowCurrent(int current) {
  const QSignalBlocker blocker(this);
  setCurrentIndex(current);
  SelectShownItem();
}

}  // namespace quandor::qtui
