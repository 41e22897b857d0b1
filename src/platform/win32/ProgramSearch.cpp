// Program search on Windows: file attributes; the information tool comes from the registry.
#include "platform/ProgramSearch.h"

#include <windows.h>

#include "platform/Platform.h"

namespace platform {

bool IsPlainFile(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(ToAnsi(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string FindSystemInfoTool() { return {}; }

}  // namespace platform
