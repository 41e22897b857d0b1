#pragma once
// SPDX-License-Identifier: MIT
// A main-window environment for window tests: temporary folders for the settings, the
// program and the current folder, a fixed clock and a scripted message box.
#include <memory>

#include "common/SharedState.h"
#include "mainwindow/WindowEnvironment.h"
#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"
#include "support/TempDir.h"

namespace quandor::test {

class GuiEnvironment {
 public:
  GuiEnvironment();

  TempDir root;
  std::string settingsDir;
  std::string programDir;
  std::string currentDir;
  StampDate now{2000, 2, 3, 9, 5, 7};
  ScriptedMessageBox messages;
  ScriptedLauncher launcher;
  // Linux: "/" and, as a second drive, the temporary root; Windows: the temporary folder's
  // drive and Z:.
  ScriptedVolumes volumes;
  WindowEnvironment env;
  SharedState state;
};

}  // namespace quandor::test
