// SPDX-License-Identifier: MIT
#include "common/DesignTable.h"

#include <algorithm>
#include <cstdio>

#include "common/FuncKeyNames.h"

namespace quandor::design {

std::string MemberName(std::string_view array, int index) {
  // Appended piece by piece: GCC 12 warns (-Wrestrict) about "(" + std::to_string(...) in
  // optimised 32-bit builds.
  std::string name(array);
  name += '(';
  name += std::to_string(index);
  name += ')';
  return name;
}

std::string ControlName(const ControlSpec& control) {
  return control.index >= 0 ? MemberName(control.name, control.index) : std::string(control.name);
}

std::string MenuName(const MenuSpec& entry) { return MemberName(entry.name, entry.index); }

std::vector<ControlSpec> Expand(std::span<const ControlSpec> controls) {
  std::vector<ControlSpec> out;
  for (const ControlSpec& control : controls) {
    for (int i = 0; i < control.count; ++i) {
      ControlSpec member = control;
      member.count = 1;
      member.step = 0;
      if (control.index >= 0) member.index = control.index + i;
      member.place.top += control.step * i;
      if (control.tab >= 0) member.tab = control.tab + i;
      out.push_back(member);
    }
  }
  return out;
}

const ControlSpec* Find(std::span<const ControlSpec> expanded, std::string_view name) {
  for (const ControlSpec& control : expanded) {
    if (ControlName(control) == name) return &control;
  }
  return nullptr;
}

std::string Caption(const ControlSpec& control) {
  if (control.captionFrom == CaptionFrom::KeyName) return KeyName(0, kKeyF1 + control.index);
  return std::string(control.caption);
}

namespace {

std::string WithoutMnemonic(const std::string& caption) {
  std::string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;  // "&&" stands for one "&"
    out += caption[i];
  }
  return out;
}

}  // namespace

const ControlSpec* LabelOf(std::span<const ControlSpec> expanded, const ControlSpec& control) {
  if (control.labelledBy.empty()) return nullptr;
  std::string name(control.labelledBy);
  if (control.index >= 0 && name.find('(') == std::string::npos) {
    name = MemberName(name, control.index);  // the same member of that array
  }
  return Find(expanded, name);
}

bool IsValueLabel(const ControlSpec& control) {
  return control.kind == Kind::Label && !control.labelledBy.empty();
}

std::string AccessibleName(std::span<const ControlSpec> expanded, const ControlSpec& control) {
  if (control.kind == Kind::Line) return {};
  if (!control.spokenName.empty()) return std::string(control.spokenName);
  if (control.labelledBy.empty()) return WithoutMnemonic(Caption(control));
  const ControlSpec* label = LabelOf(expanded, control);
  return label ? WithoutMnemonic(Caption(*label)) : std::string();
}

std::string DateText(DateForm form, int value) {
  const char* format = form == DateForm::Year          ? "%4d"
                       : form == DateForm::SpacePadded ? "%2d"
                                                       : "%02d";
  char text[16];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

std::vector<std::string> DateChoices(const DateListSpec& list) {
  std::vector<std::string> out;
  for (int value = list.first; value <= list.last; ++value)
    out.push_back(DateText(list.form, value));
  return out;
}

std::string ShortcutText(const Shortcut& shortcut) {
  if (shortcut.key == 0) return {};
  return (shortcut.ctrl ? "Ctrl+" : "") + std::string(1, shortcut.key);
}

std::string WindowCaption(const WindowSpec& window) {
  std::string caption = window.captionAfterTitle ? kApplicationTitle : "";
  caption += window.caption;
  return caption;
}

std::vector<std::size_t> TabOrder(std::span<const ControlSpec> expanded) {
  std::vector<std::size_t> order(expanded.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    const int ta = expanded[a].tab, tb = expanded[b].tab;
    if (ta < 0 || tb < 0) return ta >= 0 && tb < 0;  // a place before none
    return ta < tb;
  });
  return order;
}

std::vector<MenuNode> MenuTree(std::span<const MenuSpec> table) {
  std::vector<MenuNode> tree;
  // The open menu of each level: the entry whose items that level's entries are, and whether
  // it is shown. Level 0 entries are the bar's.
  struct Open {
    std::size_t entry;
    bool shown;
  };
  std::vector<Open> open{{kMenuBar, true}};
  for (std::size_t i = 0; i < table.size(); ++i) {
    const MenuSpec& entry = table[i];
    const auto level = static_cast<std::size_t>(std::max(entry.level, 0));
    if (level >= open.size()) continue;
    open.resize(level + 1);
    const bool opens = level == 0 || (!entry.separator && i + 1 < table.size() &&
                                      table[i + 1].level > entry.level);
    const MenuNode node{i, open[level].entry, opens, open[level].shown && entry.visible};
    tree.push_back(node);
    if (opens) open.push_back({i, node.shown});
  }
  return tree;
}

}  // namespace quandor::design
