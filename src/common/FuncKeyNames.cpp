// SPDX-License-Identifier: MIT
#include "common/FuncKeyNames.h"

#include "common/TextRules.h"

namespace quandor {

std::uint8_t KeyboardKindFromCode(int code) { return code % 2 == 1 ? 1 : 0; }

std::string KeyName(std::uint8_t keyboardKind, int keyCode) {
  return (keyboardKind == 1 ? "f\xEF\xBD\xA5" : "F") + std::to_string(keyCode - 111);
}

std::string ValueLabel(const std::string& entry) {
  const std::string trimmed = Trim(entry);
  return trimmed.empty() ? " 未登録" : " " + entry;
}

std::string ValueLabelValue(const std::string& caption) { return Trim(caption); }

}  // namespace quandor
