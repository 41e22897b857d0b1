#include "support/FileProbe.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <stdexcept>

namespace quandor::test {

FileTimes ReadFileTimes(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) throw std::runtime_error("cannot stat " + path);
  FileTimes t;
  t.accessSeconds = st.st_atim.tv_sec;
  t.accessNanos = st.st_atim.tv_nsec;
  t.writeSeconds = st.st_mtim.tv_sec;
  t.writeNanos = st.st_mtim.tv_nsec;
  return t;
}

void MakeReadOnly(const std::string& path) { chmod(path.c_str(), 0444); }

bool IsReadOnly(const std::string& path) {
  struct stat st {};
  stat(path.c_str(), &st);
  return (st.st_mode & 0222) == 0;
}

ScopedTimeZone::ScopedTimeZone(const char* zone) {
  if (const char* old = std::getenv("TZ")) previous_ = old;
  setenv("TZ", zone, 1);
  tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (previous_) {
    setenv("TZ", previous_->c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

bool RunningAsRoot() { return geteuid() == 0; }

}  // namespace quandor::test
