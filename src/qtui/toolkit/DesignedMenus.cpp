// SPDX-License-Identifier: MIT
#include "qtui/toolkit/DesignedMenus.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "qtui/toolkit/DesignText.h"

namespace quandor::qtui {

DesignedMenus::DesignedMenus(QMenuBar* bar, std::span<const design::MenuSpec> table) {
  std::vector<QMenu*> menus(table.size(), nullptr);  // the menu each entry opens
  for (const design::MenuNode& node : design::MenuTree(table)) {
    const design::MenuSpec& entry = table[node.entry];
    const QString caption = DesignText(entry.caption);
    const bool onBar = node.parent == design::kMenuBar;
    QMenu* in = onBar ? nullptr : menus[node.parent];
    QAction* action = nullptr;
    if (onBar) {
      menus[node.entry] = bar->addMenu(caption);
      menus[node.entry]->setObjectName(QString::fromStdString(design::MenuName(entry)));
      action = menus[node.entry]->menuAction();
    } else if (entry.separator) {
      action = in->addSeparator();
    } else if (node.opensMenu) {
      menus[node.entry] = in->addMenu(caption);
      action = menus[node.entry]->menuAction();
    } else {
      action = in->addAction(caption);
    }
    if (!onBar) action->setObjectName(QString::fromStdString(design::MenuName(entry)));
    if (entry.shortcut.key != 0) {
      action->setShortcut(
          QKeySequence(QKeyCombination(entry.shortcut.ctrl ? Qt::ControlModifier : Qt::NoModifier,
                                       static_cast<Qt::Key>(entry.shortcut.key))));
    }
    action->setCheckable(entry.checkable);
    // A hidden action is never shown and its shortcut does nothing; its check mark stays.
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
