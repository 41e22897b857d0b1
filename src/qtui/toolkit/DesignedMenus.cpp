// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DesignedMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "qtui/toolkit/DesignText.h"

namespace quandor::qtui {

DesignedMenus::DesignedMenus(QMenuBar* bar, std::span<const design::MenuSpec> table) {
  // The menu that takes the items of each level: [0] is unused, [1] the bar menu above,
  // [2] the submenu above.
  QMenu* open[3] = {nullptr, nullptr, nullptr};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const design::MenuSpec& entry = table[i];
    const QString caption = DesignText(entry.caption);
    const bool opensSubmenu = i + 1 < table.size() && table[i + 1].level > entry.level;
    QAction* action = nullptr;
    if (entry.level == 0) {
      QMenu* menu = bar->addMenu(caption);
      menu->setObjectName(QString::fromStdString(design::MenuName(entry)));
      open[1] = menu;
      action = menu->menuAction();
    } else if (entry.separator) {
      action = open[entry.level]->addSeparator();
    } else if (opensSubmenu) {
      QMenu* submenu = open[entry.level]->addMenu(caption);
      open[entry.level + 1] = submenu;
      action = submenu->menuAction();
    } else {
      action = open[entry.level]->addAction(caption);
    }
    if (entry.level > 0) action->setObjectName(QString::fromStdString(design::MenuName(entry)));
    if (entry.shortcut.key != 0) {
      action->setShortcut(
          QKeySequence(QKeyCombination(entry.shortcut.ctrl ? Qt::ControlModifier : Qt::NoModifier,
                                       static_cast<Qt::Key>(entry.shortcut.key))));
    }
    action->setCheckable(entry.checkable);
    // A hidden entry is never shown and its shortcut does nothing.
    action->setVisible(entry.visible);
    actions_.emplace_back(design::MenuName(entry), action);
  }
}

QAction* DesignedMenus::Action(const std::string& name) const {
  for (const auto& [entryName, action] : actions_) {
    if (entryName == name) return action;
  }
  return nullptr;
}

QMenu* DesignedMenus::Menu(const std::string& name) const {
  QAction* action = Action(name);
  return action ? action->menu() : nullptr;
}

}  // namespace quandor::qtui
