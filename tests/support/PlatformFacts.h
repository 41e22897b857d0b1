#pragma once
// What the platform under test can and cannot show, and small probes that tests need on both
// sides (Linux, and Windows or Wine). Each "...Reason" function returns the text to print with
// GTEST_SKIP, or "" when the platform shows the behaviour.
#include <cstdint>
#include <optional>
#include <string>

namespace quandor::test {

bool RunningUnderWine();

// Why a creation time set on a file cannot be read back here.
std::string CreationTimeNotKeptReason();
// Why a read-only file can still be opened for writing here.
std::string ReadOnlyNotEnforcedReason();
// Why another opener cannot keep us from opening a file for writing here.
std::string NoShareModesReason();

// The ANSI code page: GetACP() on Windows, 65001 (UTF-8) on Linux.
unsigned AnsiCodePage();
// The user interface language: "ja", "en", ... ("" when unknown).
std::string UiLanguage();
// The user's locale name ("ja-JP"; on Linux "").
std::string UserLocaleName();

// A file's times as 100-nanosecond counts since 1601-01-01 UTC.
struct FileTimes {
  std::optional<std::uint64_t> creation;  // where the platform reports one
  std::uint64_t lastAccess = 0;
  std::uint64_t lastWrite = 0;
};
std::optional<FileTimes> ReadFileTimes(const std::string& utf8Path);
// The 100-nanosecond count of a UTC date-time, computed without the platform layer.
std::uint64_t FileTimeCount(int year, int month, int day, int hour, int minute, int second,
                            int milliseconds = 0);

// Marks a file read-only (Windows: the attribute; Linux: no write permission bit for anyone).
void MakeReadOnly(const std::string& utf8Path);
bool IsReadOnly(const std::string& utf8Path);

// Holds a file open for reading and writing, sharing writing with other openers or not.
class OtherOpener {
 public:
  OtherOpener(const std::string& utf8Path, bool sharesWriting);
  ~OtherOpener();
  OtherOpener(const OtherOpener&) = delete;
  OtherOpener& operator=(const OtherOpener&) = delete;
  bool isOpen() const { return handle_ != -1; }

 private:
  std::intptr_t handle_ = -1;
};

// The local time zone for the length of a scope, by its IANA name ("Asia/Tokyo"). Linux sets
// TZ for the process; Windows cannot change the zone for one process (under Wine it follows
// the TZ that the process started with), so there the zone is only checked. `reason()` is ""
// when the zone is in force, else why the test cannot run here.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const std::string& iana);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
  std::optional<std::string> saved_;
  bool changed_ = false;
};

}  // namespace quandor::test
