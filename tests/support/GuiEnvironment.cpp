#include "support/GuiEnvironment.h"

#include <filesystem>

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
  volumes.Add("/");
  volumes.Add(Utf8(root.path()), "temp");
  env.volumes = &volumes;
}

}  // namespace quandor::test
