// The Linux side of the platform facts for tests.
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "support/PlatformFacts.h"

namespace quandor::test {
namespace {

constexpr std::uint64_t kUnixEpochAsFileTime = 116'444'736'000'000'000ULL;

std::uint64_t Count(const statx_timestamp& t) {
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(t.tv_sec) * 10'000'000ULL +
         t.tv_nsec / 100;
}

}  // namespace

bool RunningUnderWine() { return false; }

std::string CreationTimeNotKeptReason() {
  return "Linux keeps a file's creation time under the kernel's control; it cannot be set";
}

std::string ReadOnlyNotEnforcedReason() { return ""; }

std::string NoShareModesReason() {
  return "Linux has no share modes: another opener cannot keep a file from being written";
}

unsigned AnsiCodePage() { return 65001; }

// Tests never call setlocale, so the C library speaks the "C" locale's English.
std::string UiLanguage() { return "en"; }

std::string UserLocaleName() { return ""; }

std::optional<FileTimes> ReadFileTimes(const std::string& utf8Path) {
  struct statx st {};
  if (statx(AT_FDCWD, utf8Path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &st) != 0) {
    return std::nullopt;
  }
  FileTimes times;
  if (st.stx_mask & STATX_BTIME) times.creation = Count(st.stx_btime);
  times.lastAccess = Count(st.stx_atime);
  times.lastWrite = Count(st.stx_mtime);
  return times;
}

void MakeReadOnly(const std::string& utf8Path) {
  struct stat st {};
  if (stat(utf8Path.c_str(), &st) == 0) {
    chmod(utf8Path.c_str(), st.st_mode & ~(S_IWUSR | S_IWGRP | S_IWOTH));
  }
}

bool IsReadOnly(const std::string& utf8Path) {
  struct stat st {};
  return stat(utf8Path.c_str(), &st) == 0 && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

OtherOpener::OtherOpener(const std::string& utf8Path, bool /*sharesWriting*/) {
  handle_ = open(utf8Path.c_str(), O_RDWR | O_CLOEXEC);
}

OtherOpener::~OtherOpener() {
  if (handle_ != -1) close(static_cast<int>(handle_));
}

ScopedTimeZone::ScopedTimeZone(const std::string& iana) {
  std::error_code ec;
  if (!std::filesystem::exists("/usr/share/zoneinfo/" + iana, ec)) {
    reason_ = "no zone data for " + iana + " in /usr/share/zoneinfo";
    return;
  }
  if (const char* tz = std::getenv("TZ")) saved_ = tz;
  setenv("TZ", iana.c_str(), 1);
  tzset();
  changed_ = true;
}

ScopedTimeZone::~ScopedTimeZone() {
  if (!changed_) return;
  if (saved_) {
    setenv("TZ", saved_->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

}  // namespace quandor::test
#endif
