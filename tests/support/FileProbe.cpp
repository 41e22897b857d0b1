// SPDX-License-Identifier: MIT
// The Linux side of the file probes.
#ifndef _WIN32
#include "support/FileProbe.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <stdexcept>

namespace quandor::test {

FileTimes ReadFileTimes(const std::string& path) {
  struct statx st {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_ATIME | STATX_MTIME | STATX_BTIME, &st) != 0) {
    throw std::runtime_error("cannot stat " + path);
  }
  FileTimes t;
  t.accessSeconds = st.stx_atime.tv_sec;
  t.accessNanos = st.stx_atime.tv_nsec;
  t.writeSeconds = st.stx_mtime.tv_sec;
  t.writeNanos = st.stx_mtime.tv_nsec;
  if (st.stx_mask & STATX_BTIME) {
    t.creationSeconds = st.stx_btime.tv_sec;
    t.creationNanos = st.stx_btime.tv_nsec;
  }
  return t;
}

void MakeReadOnly(const std::string& path) { chmod(path.c_str(), 0444); }

void MarkHidden(const std::string&) {}

bool IsReadOnly(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return (st.st_mode & 0222) == 0;
}

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  std::error_code ec;
  if (!std::filesystem::exists(std::string("/usr/share/zoneinfo/") + zone, ec)) {
    reason_ = std::string("no zone data for ") + zone + " in /usr/share/zoneinfo";
    return;
  }
  if (const char* old = std::getenv("TZ")) previous_ = old;
  setenv("TZ", zone, 1);
  tzset();
  changed_ = true;
}

ScopedTimeZone::~ScopedTimeZone() {
  if (!changed_) return;
  if (previous_) {
    setenv("TZ", previous_->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

bool RunningAsRoot() { return geteuid() == 0; }

std::string MakeFifo(const std::string& path) {
  if (mkfifo(path.c_str(), 0644) != 0) {
    throw std::runtime_error("mkfifo " + path + ": " + std::strerror(errno));
  }
  return "";
}

std::string MakeFileSymlink(const std::string& target, const std::string& link) {
  if (symlink(target.c_str(), link.c_str()) != 0) {
    throw std::runtime_error("symlink " + link + ": " + std::strerror(errno));
  }
  return "";
}

// Linux has no share modes: the other opener holds the file open either way.
OtherOpener::OtherOpener(const std::string& path, bool /*sharesWriting*/) {
  handle_ = open(path.c_str(), O_RDWR | O_CLOEXEC);
}

OtherOpener::~OtherOpener() {
  if (handle_ != -1) close(static_cast<int>(handle_));
}

}  // namespace quandor::test
#endif
