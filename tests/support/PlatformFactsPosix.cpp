// SPDX-License-Identifier: MIT
// The Linux side of the platform facts.
#ifndef _WIN32
#include "support/PlatformFacts.h"

#include <sys/stat.h>

namespace quandor::test {

bool RunningUnderWine() { return false; }

std::string CreationTimeNotKeptReason() {
  return "the temporary folder's volume keeps its creation time under the kernel's control "
         "(Linux sets it on ntfs-3g and SMB volumes only, tested there)";
}

// The Linux side refuses a file without write permission bits even for root.
std::string ReadOnlyNotEnforcedReason() { return ""; }

std::string NoShareModesReason() {
  return "Linux has no share modes: another opener cannot keep a file from being written";
}

unsigned AnsiCodePage() { return 65001; }

// Tests never call setlocale, so the C library speaks the "C" locale's English.
std::string UiLanguage() { return "en"; }

std::string UserLocaleName() { return ""; }

std::vector<std::string> NeitherFileNorFolder(const std::string& folder) {
  const std::string fifo = folder + "/fifo";
  if (::mkfifo(fifo.c_str(), 0644) != 0) return {"/dev/null"};
  return {fifo, "/dev/null"};
}

}  // namespace quandor::test
#endif
