// SPDX-License-Identifier: MIT
#include "support/ScriptedVolumes.h"

#include <cerrno>

#include "platform/Folders.h"
#include "platform/Paths.h"

namespace quandor::test {

ScriptedVolumes::ScriptedVolumes(std::vector<std::string> roots) {
  for (std::string& root : roots) Add(root);
}

void ScriptedVolumes::Add(const std::string& root, const std::string& label) {
  volumes_.push_back(Volume{root, label});
}

int ScriptedVolumes::ReadError(const std::string& root) {
  ++readChecks;
  if (const auto it = errors_.find(root); it != errors_.end()) return it->second;
  return platform::FolderReadError(root);
}

int NotReadyError() {
  return platform::NativePathStyle() == platform::PathStyle::Windows ? 21 : EIO;
}

}  // namespace quandor::test
