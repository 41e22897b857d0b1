#pragma once
// SPDX-License-Identifier: MIT
// Reads a file's times and sets up the conditions the stamping tests need, on the real
// file system of the machine the tests run on (Linux, or Windows and Wine).
#include <cstdint>
#include <optional>
#include <string>

namespace quandor::test {

struct FileTimes {
  std::int64_t accessSeconds = 0;
  std::int64_t writeSeconds = 0;
  std::int64_t accessNanos = 0;  // the part below a second
  std::int64_t writeNanos = 0;
  // Where the platform reports one (Linux: where the file system keeps a birth time).
  std::optional<std::int64_t> creationSeconds;
  std::int64_t creationNanos = 0;
};

// Seconds since 1970-01-01 UTC of last access and last write.
FileTimes ReadFileTimes(const std::string& path);

// Makes a file read-only the platform's way (no write bits / the read-only attribute).
void MakeReadOnly(const std::string& path);
bool IsReadOnly(const std::string& path);

// Marks a file or folder whose name begins with a dot hidden the platform's way: on Linux the
// dot does it; on Windows only the hidden attribute does (Wine 10, like Windows, does not
// take a dot for it), so it is set.
void MarkHidden(const std::string& path);

// Sets the process's local time zone for the length of a scope (an IANA zone name). Windows
// cannot change the zone of one process (under Wine it follows the TZ the process started
// with), so there the zone is only checked. `reason()` is "" when the zone is in force, else
// why a test that needs it cannot run here.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  const std::string& reason() const { return reason_; }

 private:
  std::optional<std::string> previous_;
  std::string reason_;
  bool changed_ = false;
};

// True when running as the superuser (under Wine: when Wine runs as root), who may open
// read-only files for writing.
bool RunningAsRoot();

// Each of these returns "" when it made the thing, or why the platform cannot make it here;
// on Linux a failure throws.
std::string MakeFifo(const std::string& path);
std::string MakeFileSymlink(const std::string& target, const std::string& link);

// Holds a file open for reading and writing, sharing writing with other openers or not.
class OtherOpener {
 public:
  OtherOpener(const std::string& path, bool sharesWriting);
  ~OtherOpener();
  OtherOpener(const OtherOpener&) = delete;
  OtherOpener& operator=(const OtherOpener&) = delete;
  bool isOpen() const { return handle_ != -1; }

 private:
  std::intptr_t handle_ = -1;
};

}  // namespace quandor::test
