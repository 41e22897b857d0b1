// SPDX-License-Identifier: MIT
// Where the settings file lives, and the settings steps of the main window's load.
#include "common/TextRules.h"
#include "platform/Profile.h"
#include "settings/IniFile.h"

namespace quandor {

std::string GetWinDir() { return Trim(platform::WindowsDirectory()); }

bool SettingsFileExists(const std::string& iniDir) {
  const std::string path = platform::SettingsFilePath(iniDir);
  return !path.empty() && platform::PlainFileExists(path);
}

void LoadSettings(SharedState& state, SettingsWindow& window, MessageBoxService& messages) {
  if (SettingsFileExists(state.IniDir)) {
    GetIniFile(state, window);
  } else {
    PutIniFile(state, window, messages);
  }
}

}  // namespace quandor
