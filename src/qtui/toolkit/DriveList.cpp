#include "qtui/toolkit/DriveList.h"

#include <QSignalBlocker>
#include <algorithm>

#include "mainwindow/FileListing.h"
#include "mainwindow/PathRules.h"

namespace quandor {
namespace {

QString Caption(const Volume& volume) {
  QString text = QString::fromStdString(volume.root);
  if (platform::NativePathStyle() == platform::PathStyle::Windows) text = text.left(2).toLower();
  if (!volume.label.empty())
    text += QStringLiteral(" [") + QString::fromStdString(volume.label) + "]";
  return text;
}

}  // namespace

DriveList::DriveList(VolumeSource& volumes, QWidget* parent)
    : QComboBox(parent), volumes_(volumes) {
  refresh();
  connect(this, &QComboBox::activated, this, [this](int index) { choose(index); });
}

ListError DriveList::setDrive(const std::string& pathOrDrive) {
  auto root = DriveOfPath(pathOrDrive, roots_);
  if (!root) {
    refresh();  // a drive may have come since the list was read
    root = DriveOfPath(pathOrDrive, roots_);
  }
  if (!root) return ErrorFor(platform::ErrorNoSuchDrive());
  if (*root == drive_) return {};
  drive_ = *root;
  showCurrent();
  if (onChange) onChange();
  return {};
}

void DriveList::showDriveOf(const std::string& folder) {
  refresh();
  if (const auto root = DriveOfPath(folder, roots_); root && *root != drive_) {
    drive_ = *root;
    showCurrent();
  }
}

void DriveList::refresh() {
  const QSignalBlocker blocker(this);
  const std::vector<Volume> volumes = volumes_.Volumes();
  clear();
  roots_.clear();
  for (const Volume& volume : volumes) {
    roots_.push_back(volume.root);
    addItem(Caption(volume));
  }
  showCurrent();
}

void DriveList::showPopup() {
  refresh();
  QComboBox::showPopup();
}

void DriveList::choose(int index) {
  if (index < 0 || index >= static_cast<int>(roots_.size())) return;
  if (roots_[static_cast<std::size_t>(index)] == drive_) return;
  drive_ = roots_[static_cast<std::size_t>(index)];
  if (onChange) onChange();
}

void DriveList::showCurrent() {
  const QSignalBlocker blocker(this);
  const auto it = std::find(roots_.begin(), roots_.end(), drive_);
  setCurrentIndex(it == roots_.end() ? -1 : static_cast<int>(it - roots_.begin()));
}

}  // namespace quandor
