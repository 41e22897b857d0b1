// SPDX-License-Identifier: MIT
// The Windows side of the platform facts, on the Win32 API itself.
#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#include <fstream>

#include "support/PlatformFacts.h"
#include "support/TempDir.h"

namespace quandor::test {
namespace {

// Wine opens files in its server, a Unix process of the user who started it, so
// Z:\proc\self\status (Wine's Z: drive is the Unix root) is the server's: it tells whether the
// opener may override the files' permission bits, CAP_DAC_OVERRIDE (bit 1 of CapEff), which
// root has unless it gave it up (scripts/test runs Wine as root without capabilities).
bool WineOverridesFileModes() {
  std::ifstream status("Z:\\proc\\self\\status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("CapEff:", 0) == 0) {
      const unsigned long long effective = std::strtoull(line.c_str() + 7, nullptr, 16);
      return (effective >> 1) & 1;
    }
  }
  const char* user = std::getenv("USERNAME");
  return user && std::string(user) == "root";
}

}  // namespace

bool RunningUnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

std::string CreationTimeNotKeptReason() {
  if (RunningUnderWine()) {
    return "Wine does not keep the creation time that SetFileTime sets (it reads back as the "
           "last-write time)";
  }
  return "";
}

std::string ReadOnlyNotEnforcedReason() {
  if (RunningUnderWine() && WineOverridesFileModes()) {
    return "Wine running as root with its capabilities opens read-only files for writing "
           "(Windows does not); run the tests as an ordinary user, or as root without "
           "capabilities as scripts/test does, to check it";
  }
  return "";
}

std::string NoShareModesReason() { return ""; }

unsigned AnsiCodePage() { return GetACP(); }

std::string UiLanguage() {
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_JAPANESE:
      return "ja";
    case LANG_ENGLISH:
      return "en";
    default:
      return "";
  }
}

std::string UserLocaleName() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 0) return "";
  return Utf8(std::filesystem::path(name));
}

std::vector<std::string> NeitherFileNorFolder(const std::string&) { return {}; }

}  // namespace quandor::test
#endif
