#pragma once
// Reads a file's times and sets up the conditions the stamping tests need, on the real
// file system of the machine the tests run on.
#include <cstdint>
#include <optional>
#include <string>

namespace quandor::test {

struct FileTimes {
  std::int64_t accessSeconds = 0;
  std::int64_t writeSeconds = 0;
  std::int64_t accessNanos = 0;  // the part below a second
  std::int64_t writeNanos = 0;
};

// Seconds since 1970-01-01 UTC of last access and last write.
FileTimes ReadFileTimes(const std::string& path);

// Makes a file read-only the platform's way (no write bits / the read-only attribute).
void MakeReadOnly(const std::string& path);
bool IsReadOnly(const std::string& path);

// Sets the process's local time zone for the length of a scope (an IANA zone name).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone);
  ~ScopedTimeZone();

 private:
  std::optional<std::string> previous_;
};

// True when running as the superuser, who may open read-only files for writing.
bool RunningAsRoot();

}  // namespace quandor::test
