#pragma once
// SPDX-License-Identifier: MIT
// Everything the main window takes from the world outside it. main.cpp wires the real
// ones; tests wire temporary folders, a fixed clock and a scripted message box.
#include <functional>
#include <string>

#include "common/Launcher.h"
#include "common/MessageBox.h"
#include "common/StampDate.h"
#include "common/Volumes.h"

namespace quandor {

struct WindowEnvironment {
  std::string settingsDir;           // the folder that plays the Windows directory's part
  std::string programDir;            // the folder that holds the program file
  std::string currentDir;            // the process's current folder at start
  int keyboardTypeCode = 0;          // the keyboard's number-of-function-keys code
  std::function<StampDate()> clock;  // the present local date-time
  VolumeSource* volumes = nullptr;
  MessageBoxService* messageBox = nullptr;
  Launcher* launcher = nullptr;
};

}  // namespace quandor
