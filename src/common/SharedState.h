#pragma once
// SPDX-License-Identifier: MIT
// State that lives for the whole run and is shared by the windows.
#include <array>
#include <cstdint>
#include <string>

namespace quandor {

struct SharedState {
  std::array<std::string, 12> FuncKey;  // index 0 is F1; entries are stored trimmed
  std::uint8_t KeyboardKind = 0;        // 0: twelve function keys, 1: PC-9800 ten keys
  int AssignKind = 0;                   // 0: a full path spec, 1: a pattern alone
  std::string AssignData;               // what the assignment dialog is about to bind
  std::string IniDir;                   // folder of the settings file; empty when unknown
};

}  // namespace quandor
