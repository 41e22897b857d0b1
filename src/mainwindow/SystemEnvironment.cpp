// SPDX-License-Identifier: MIT
#include "mainwindow/SystemEnvironment.h"

#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Keyboard.h"
#include "settings/IniFile.h"

namespace quandor {

StampDate PresentLocalTime() {
  const platform::SystemTime now = platform::LocalTimeNow();
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

WindowEnvironment SystemEnvironment(const std::string& programDir, VolumeSource& volumes,
                                    MessageBoxService& messageBox, Launcher& launcher) {
  WindowEnvironment environment;
  environment.settingsDir = GetWinDir();
  environment.programDir = programDir;
  // The bytes as the system holds them: a folder name need not be UTF-8 on Linux.
  environment.currentDir = platform::CurrentFolder();
  environment.keyboardTypeCode = platform::GetKeyboardType(2);
  environment.clock = PresentLocalTime;
  environment.volumes = &volumes;
  environment.messageBox = &messageBox;
  environment.launcher = &launcher;
  return environment;
}

}  // namespace quandor
