// SPDX-License-Identifier: MIT
// The reader: fourteen lookups, each applied as it is read, under one trap.
#include <exception>

#include "common/FuncKeyNames.h"
#include "common/TextRules.h"
#include "platform/Profile.h"
#include "settings/IniFile.h"

namespace quandor {
namespace {

bool ReadAll(SharedState& state, SettingsWindow& window) {
  const platform::ProfileFile profile(state.IniDir);  // read once for all fourteen lookups
  for (int i = 0; i < 12; ++i) {
    const std::string value =
        profile.GetString("Function Key", std::string("F").append(std::to_string(i + 1)));
    state.FuncKey[i] = Trim(value);
    window.SetFunctionLabel(i, ValueLabel(state.FuncKey[i]));
  }

  const auto makeLogFile = ParseWhole16(profile.GetString("File", "MakeLogFile"));
  if (!makeLogFile) return false;
  if (*makeLogFile == 1) window.SetLogFileChecked(true);

  const std::string lastPath = Trim(profile.GetString("File", "LastPath"));
  if (!lastPath.empty()) return window.GoToPathSpecStartup(lastPath);
  return window.GoToProgramFolder();
}

}  // namespace

bool GetIniFile(SharedState& state, SettingsWindow& window) {
  try {
    return ReadAll(state, window);
  } catch (const std::exception&) {
    // The reading stops quietly; what was applied so far stays.
    return false;
  }
}

}  // namespace quandor
