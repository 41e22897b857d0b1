// SPDX-License-Identifier: MIT
// Program search on Linux: the absolute folders of PATH, in order.
#include "platform/ProgramSearch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string_view>

namespace platform {
namespace {

// Desktop tools that show the hardware and system, best first.
constexpr std::array<std::string_view, 4> kSystemInfoTools = {
    "hardinfo2", "hardinfo", "kinfocenter", "gnome-system-monitor"};

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string FindSystemInfoTool() {
  const char* searchPath = std::getenv("PATH");
  if (!searchPath) return {};
  const std::string_view folders(searchPath);
  for (std::string_view tool : kSystemInfoTools) {
    std::size_t start = 0;
    while (start <= folders.size()) {
      std::size_t end = folders.find(':', start);
      if (end == std::string_view::npos) end = folders.size();
      const std::string_view folder = folders.substr(start, end - start);
      // An empty entry means the current folder, and "." or any other relative entry a folder
      // that depends on where the program was started: a tool is never taken from there.
      if (folder.starts_with('/')) {
        std::string candidate(folder);
        if (candidate.back() != '/') candidate += '/';
        candidate += tool;
        if (IsExecutableFile(candidate)) return candidate;
      }
      start = end + 1;
    }
  }
  return {};
}

}  // namespace platform
