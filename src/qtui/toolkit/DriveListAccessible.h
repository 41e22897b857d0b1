#pragma once
// SPDX-License-Identifier: MIT
// What assistive tools read of the drive list: a drop-down whose value is the drive it shows,
// also as its text, since a screen reader asks a closed drop-down for its text when its list
// offers no selection to ask (Qt 6.4 gives a list none); its one child is the drop-down's
// list, whose selected item is the shown drive.
#include <QAccessibleWidget>

class QComboBox;

namespace quandor::qtui {

class DriveListAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit DriveListAccessible(QComboBox* box);

  // Installed once, ahead of Qt's own: the interface of each drive list.
  static void Install();

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text kind) const override;
  QAccessible::State state() const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

  // The text: the shown drive, read only, without a cursor or a selection.
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override;

 private:
  QComboBox* box() const;
};

}  // namespace quandor::qtui
