// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DriveListAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

#include "qtui/toolkit/DriveList.h"

namespace quandor::qtui {
namespace {

// Presents a DriveList to assistive tools as a combo box whose text is the shown drive and whose
// one child is the drop-down's list. Qt asks this factory for an object's interface; null for
// other objects lets it try elsewhere. Text and state are read from the box at each query, so
// nothing here needs updating.
QAccessibleInterface* ForDriveLists(const QString&, QObject* object) {
  auto* list = dynamic_cast<DriveList*>(object);
  return list ? new DriveListAccessible(list) : nullptr;
}

}  // namespace

DriveListAccessible::DriveListAccessible(QComboBox* box)
    : QAccessibleWidget(box, QAccessible::ComboBox) {}

void DriveListAccessible::Install() {
  // A local static is initialised once, so the factory is registered a single time however many
  // lists are built.
  static const bool installed = (QAccessible::installFactory(&ForDriveLists), true);
  (void)installed;
}

QComboBox* DriveListAccessible::box() const { return static_cast<QComboBox*>(widget()); }

void* DriveListAccessible::interface_cast(QAccessible::InterfaceType type) {
  // Tools reach the text methods below only through this cast.
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// On Linux a drop-down is named by what it shows, as Qt names its own; its label tells which
// list it is.
QString DriveListAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name || kind == QAccessible::Value) return box()->currentText();
  return QAccessibleWidget::text(kind);
}

QAccessible::State DriveListAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.expandable = true;
  state.expanded = box()->view()->isVisible();
  return state;
}

int DriveListAccessible::childCount() const { return 1; }

QAccessibleInterface* DriveListAccessible::child(int index) const {
  return index == 0 ? QAccessible::queryAccessibleInterface(box()->view()) : nullptr;
}

int DriveListAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Compared by the object behind it, so any interface to the list's view matches.
  return child && child->object() == box()->view() ? 0 : -1;
}

QString DriveListAccessible::text(int start, int end) const {
  // The end is exclusive: 1 to 3 of "/home" gives "ho".
  return box()->currentText().mid(start, end - start);
}

int DriveListAccessible::characterCount() const {
  return static_cast<int>(box()->currentText().size());
}

QString DriveListAccessible::attributes(int offset, int* start, int* end) const {
  *start = 0;
  *end = characterCount();
  (void)offset;
  // The whole text is one run without attributes, whatever the offset.
  return {};
}

}  // namespace quandor::qtui
