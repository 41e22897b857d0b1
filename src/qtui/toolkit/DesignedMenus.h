#pragma once
// SPDX-License-Identifier: MIT
// Builds a window's menu bar from its design table: captions with their mnemonics,
// shortcuts, submenus, separators, hidden entries and check marks.
#include <QString>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/DesignTable.h"

class QAction;
class QMenu;
class QMenuBar;

namespace quandor::qtui {

class DesignedMenus {
 public:
  DesignedMenus(QMenuBar* bar, std::span<const design::MenuSpec> table);

  // A menu of the bar ("mnu0(1)"), and the action of any entry ("mnu2_0(0)"); a bar menu's
  // action is its menu's.
  QMenu* Menu(const std::string& name) const;
  QAction* Action(const std::string& name) const;

  // The entries 0 .. N-1 of a menu array: the bar's menus, or the actions of items.
  template <std::size_t N>
  void GetArray(const std::string& name, std::array<QMenu*, N>& menus) const {
    for (std::size_t i = 0; i < N; ++i)
      menus[i] = Menu(design::MemberName(name, static_cast<int>(i)));
  }
  template <std::size_t N>
  void GetArray(const std::string& name, std::array<QAction*, N>& actions) const {
    for (std::size_t i = 0; i < N; ++i)
      actions[i] = Action(design::MemberName(name, static_cast<int>(i)));
  }

 private:
  std::vector<std::pair<std::string, QAction*>> actions_;
};

}  // namespace quandor::qtui
