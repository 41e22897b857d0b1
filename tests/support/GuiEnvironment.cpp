// SPDX-License-Identifier: MIT
#include "support/GuiEnvironment.h"

#include <filesystem>

#include "platform/Paths.h"

namespace quandor::test {

GuiEnvironment::GuiEnvironment() {
  namespace fs = std::filesystem;
  fs::create_directories(root.path() / "settings");
  fs::create_directories(root.path() / "program");
  fs::create_directories(root.path() / "current");
  settingsDir = Utf8(root.path() / "settings");
  programDir = Utf8(root.path() / "program");
  currentDir = Utf8(root.path() / "current");
  env.settingsDir = settingsDir;
  env.programDir = programDir;
  env.currentDir = currentDir;
  env.clock = [this] { return now; };
  env.messageBox = &messages;
  env.launcher = &launcher;
  if (platform::NativePathStyle() == platform::PathStyle::Windows) {
    // The drive that holds the temporary folder and, as a second drive, Z: (Wine's "/").
    volumes.Add(Utf8(root.path()).substr(0, 3), "temp");
    if (Utf8(root.path()).substr(0, 3) != "Z:\\") volumes.Add("Z:\\", "unix");
  } else {
    volumes.Add("/");
    volumes.Add(Utf8(root.path()), "temp");
  }
  env.volumes = &volumes;
}

}  // namespace quandor::test
