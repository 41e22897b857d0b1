#pragma once
// SPDX-License-Identifier: MIT
// The function-key panel that the main window and the assignment dialog show: which rows a
// keyboard has, what each key-name label says and the name by which each value label is
// announced. Both front-ends apply these rows to their labels; the value labels' own texts
// follow common/FuncKeyNames.h.
#include <array>
#include <cstdint>
#include <string>

namespace quandor {

struct KeyPanelRow {
  bool visible = true;
  // The key-name label's caption ("F3", "f･3"), which also names the row's value label for
  // assistive tools.
  std::string name;
};

using KeyPanelRows = std::array<KeyPanelRow, 12>;

// Twelve rows "F1".."F12" for kind 0; for kind 1 ten rows "f･1".."f･10" and the last two
// hidden (their value labels are still filled).
KeyPanelRows KeyPanelFor(std::uint8_t keyboardKind);

// What a window's panel offers the core: one row's look and one value label's caption.
class KeyPanelView {
 public:
  virtual ~KeyPanelView() = default;
  virtual void ShowKeyRow(int index, const KeyPanelRow& row) = 0;
  // Sets the caption of the value label lblFunction(index), index 0 to 11.
  virtual void SetFunctionLabel(int index, const std::string& caption) = 0;
};

// Applies the keyboard kind's rows to a panel.
void ShowKeyPanel(KeyPanelView& panel, std::uint8_t keyboardKind);

}  // namespace quandor
