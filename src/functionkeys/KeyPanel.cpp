// SPDX-License-Identifier: MIT
#include "functionkeys/KeyPanel.h"

#include "common/FuncKeyNames.h"

namespace quandor {

KeyPanelRows KeyPanelFor(std::uint8_t keyboardKind) {
  KeyPanelRows rows;
  for (int i = 0; i < 12; ++i) {
    const bool shown = keyboardKind != 1 || kKeyF1 + i <= kKeyF10;
    rows[static_cast<std::size_t>(i)] = {shown, KeyName(shown ? keyboardKind : 0, kKeyF1 + i)};
  }
  return rows;
}

void ShowKeyPanel(KeyPanelView& panel, std::uint8_t keyboardKind) {
  const KeyPanelRows rows = KeyPanelFor(keyboardKind);
  for (int i = 0; i < 12; ++i) panel.ShowKeyRow(i, rows[static_cast<std::size_t>(i)]);
}

}  // namespace quandor
