// SPDX-License-Identifier: MIT
#include "platform/FileTimes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "common/StampDate.h"
#include "support/FileProbe.h"
#include "support/PlatformFacts.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using platform::FileTime;
using platform::SystemTime;
// Checks the conversion of calendar fields to 100-nanosecond counts since 1601, and the opening
// and stamping of files with such counts. Expected UTC counts come from FileTimeCount, FromCount
// packs a count into the two halves of a FileTime, and the Count overloads bring results back to
// one number to compare. The local-time tests first set a zone, then run rows in order through
// ExpectLocalToUtc. The file tests work in a temporary folder of their own. The constant is the
// distance from 1601 to 1970: 134,774 days of 86,400 seconds, times 10,000,000.
constexpr std::uint64_t kUnixEpochAsFileTime = 116'444'736'000'000'000ULL;

// The count of a UTC date-time, worked out by the core's calendar, not by the platform.
std::uint64_t FileTimeCount(int year, int month, int day, int hour, int minute, int second,
                            int milliseconds = 0) {
  // The seconds must count from 1970, since the epoch constant is added to them. 2024-07-01
  // 03:00:00 gives 1,719,802,800 seconds and so the count 133,642,764,000,000,000.
  const long long seconds = SecondsFromStamp(StampDate{year, month, day, hour, minute, second});
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(seconds) * 10'000'000ULL +
         static_cast<std::uint64_t>(milliseconds) * 10'000ULL;
}

// Takes a file's time as seconds since 1970 plus a nanosecond part that must not be negative. The
// division drops what is finer than 100 nanoseconds: 250 becomes 2. Seconds before 1970 still come
// out right, because the unsigned sum wraps back into range.
std::uint64_t Count(std::int64_t unixSeconds, std::int64_t nanos) {
  return kUnixEpochAsFileTime + static_cast<std::uint64_t>(unixSeconds) * 10'000'000ULL +
         static_cast<std::uint64_t>(nanos) / 100;
}

std::uint64_t Count(const FileTime& ft) {
  // The high half is widened before the shift, as shifting a 32-bit value by 32 is undefined. The
  // 1970 count has the high half 0x019DB1DE and the low half 0xD53E8000.
  return (static_cast<std::uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
}

FileTime FromCount(std::uint64_t count) {
  FileTime ft;
  ft.dwLowDateTime = static_cast<std::uint32_t>(count & 0xFFFFFFFFu);
  ft.dwHighDateTime = static_cast<std::uint32_t>(count >> 32);
  return ft;
}

// Checks no ranges, so that impossible values such as month 13 or hour 24 reach the function under
// test. Arguments must fit in 16 bits, or the casts would change them.
SystemTime Fields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                  int milliseconds = 0, int dayOfWeek = 0) {
  SystemTime st;
  st.wYear = static_cast<std::uint16_t>(year);
  st.wMonth = static_cast<std::uint16_t>(month);
  st.wDayOfWeek = static_cast<std::uint16_t>(dayOfWeek);
  st.wDay = static_cast<std::uint16_t>(day);
  st.wHour = static_cast<std::uint16_t>(hour);
  st.wMinute = static_cast<std::uint16_t>(minute);
  st.wSecond = static_cast<std::uint16_t>(second);
  st.wMilliseconds = static_cast<std::uint16_t>(milliseconds);
  return st;
}

// The rows start at count 0 and step by a second (10,000,000) and a day (864,000,000,000). The
// last millisecond of 9999 ends 10,000 intervals short of the year 10000. 1970-01-01 was a
// Thursday, so the row with day of week 6 carries a wrong weekday and must still give the same
// count.
TEST(SystemTimeToFileTime, CountsIntervalsSince1601) {
  struct Case {
    SystemTime fields;
    std::uint64_t count;
  };
  const Case cases[] = {
      {Fields(1601, 1, 1), 0ULL},
      {Fields(1601, 1, 1, 0, 0, 1), 10'000'000ULL},
      {Fields(1601, 1, 2), 864'000'000'000ULL},
      {Fields(1970, 1, 1), 116'444'736'000'000'000ULL},
      {Fields(2000, 2, 29, 12, 34, 56, 789), 125'963'012'967'890'000ULL},
      {Fields(9999, 12, 31, 23, 59, 59, 999), 2'650'467'743'999'990'000ULL},
      // The day of week does not enter.
      {Fields(1970, 1, 1, 0, 0, 0, 0, 6), 116'444'736'000'000'000ULL},
  };
  for (const Case& c : cases) {
    FileTime ft;
    // Stops at a refusal, since the count of an unfilled result would say nothing.
    ASSERT_TRUE(platform::SystemTimeToFileTime(c.fields, ft)) << c.count;
    EXPECT_EQ(Count(ft), c.count);
  }
}

// A row has one field just outside its range, and the last two have a day that is too high only
// for their month. 30 February is tried in a leap year, so the refusal cannot come from the year.
// 29 February has a test of its own because Wine differs there.
TEST(SystemTimeToFileTime, RefusesFieldsOutOfRange) {
  const SystemTime cases[] = {
      Fields(1600, 12, 31),      Fields(2024, 0, 1),           Fields(2024, 13, 1),
      Fields(2024, 1, 0),        Fields(2024, 1, 32),          Fields(2024, 1, 1, 24),
      Fields(2024, 1, 1, 0, 60), Fields(2024, 1, 1, 0, 0, 60), Fields(2024, 1, 1, 0, 0, 0, 1000),
      Fields(2024, 2, 30),       Fields(2024, 4, 31),
  };
  for (const SystemTime& st : cases) {
    FileTime ft;
    EXPECT_FALSE(platform::SystemTimeToFileTime(st, ft))
        << st.wYear << "-" << st.wMonth << "-" << st.wDay << " " << st.wHour << ":" << st.wMinute
        << ":" << st.wSecond << "." << st.wMilliseconds;
  }
}

TEST(SystemTimeToFileTime, RefusesTheTwentyNinthOfFebruaryOutsideLeapYears) {
  if (test::RunningUnderWine()) {
    GTEST_SKIP() << "Wine's SystemTimeToFileTime accepts 29 February in every year";
  }
  FileTime ft;
  // 2023 is not divisible by 4, and 1900 is a century not divisible by 400, so neither has the
  // day. 2000 is divisible by 400 and has it.
  EXPECT_FALSE(platform::SystemTimeToFileTime(Fields(2023, 2, 29), ft));
  EXPECT_FALSE(platform::SystemTimeToFileTime(Fields(1900, 2, 29), ft));
  EXPECT_TRUE(platform::SystemTimeToFileTime(Fields(2000, 2, 29), ft));
  EXPECT_TRUE(platform::SystemTimeToFileTime(Fields(2024, 2, 29), ft));
}

struct ZoneCase {
  SystemTime local;
  std::uint64_t utc;
};

// The caller must have set the zone already; the name passed here only labels failures. Rows run
// in the order given, which matters where an earlier conversion could influence a later one. A
// refused conversion ends this helper and skips the remaining rows.
void ExpectLocalToUtc(const char* zone, std::initializer_list<ZoneCase> cases) {
  for (const ZoneCase& c : cases) {
    FileTime utc;
    ASSERT_TRUE(platform::LocalSystemTimeToUtcFileTime(c.local, utc));
    EXPECT_EQ(Count(utc), c.utc) << zone << " " << c.local.wYear << "-" << c.local.wMonth << "-"
                                 << c.local.wDay << " " << c.local.wHour << ":" << c.local.wMinute
                                 << ":" << c.local.wSecond;
  }
}

TEST(LocalSystemTimeToUtcFileTime, TokyoIsNineHoursAheadAllYear) {
  // Held in a named variable so that it lives until the conversions are done. A non-empty reason
  // skips the test, as the expected counts hold for this zone alone.
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  // Taking off nine hours can cross a day and a year: midnight on 1 January 2024 is 15:00 on 31
  // December 2023. The last row shows that milliseconds are carried through.
  ExpectLocalToUtc("Asia/Tokyo",
                   {
                       {Fields(2024, 7, 1, 12), FileTimeCount(2024, 7, 1, 3, 0, 0)},
                       {Fields(2024, 1, 1, 0, 0, 0), FileTimeCount(2023, 12, 31, 15, 0, 0)},
                       {Fields(2024, 3, 5, 8, 9, 7, 250), FileTimeCount(2024, 3, 4, 23, 9, 7, 250)},
                   });
}

// The offset is the one of the date being converted, not of today: both sides of each change.
TEST(LocalSystemTimeToUtcFileTime, BerlinFollowsDaylightSavingOfThatDate) {
  test::ScopedTimeZone zone("Europe/Berlin");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  // Winter is one hour ahead of UTC and summer two. In March 01:59:59 and 03:00:00 local are one
  // second apart in UTC; in October the same two readings are two hours and one second apart.
  ExpectLocalToUtc("Europe/Berlin",
                   {
                       {Fields(2024, 1, 15, 12), FileTimeCount(2024, 1, 15, 11, 0, 0)},
                       {Fields(2024, 7, 1, 12), FileTimeCount(2024, 7, 1, 10, 0, 0)},
                       {Fields(2024, 3, 31, 1, 59, 59), FileTimeCount(2024, 3, 31, 0, 59, 59)},
                       {Fields(2024, 3, 31, 3, 0, 0), FileTimeCount(2024, 3, 31, 1, 0, 0)},
                       {Fields(2024, 10, 27, 1, 59, 59), FileTimeCount(2024, 10, 26, 23, 59, 59)},
                       {Fields(2024, 10, 27, 3, 0, 0), FileTimeCount(2024, 10, 27, 2, 0, 0)},
                   });
}

// 02:30 on the last Sunday of October happens twice, and on the last Sunday of March not at
// all: Windows reads both as summer time, whatever was converted before.
TEST(LocalSystemTimeToUtcFileTime, BerlinReadsARepeatedOrSkippedTimeAsSummerTime) {
  test::ScopedTimeZone zone("Europe/Berlin");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  // Summer time means two hours off, so 02:30 becomes 00:30 UTC; read as winter time it would be
  // 01:30. The October and March times are repeated with a July or January date converted in
  // between, so an offset remembered from the previous call would show.
  ExpectLocalToUtc("Europe/Berlin",
                   {
                       {Fields(2026, 7, 1, 12), FileTimeCount(2026, 7, 1, 10, 0, 0)},
                       {Fields(2026, 10, 25, 2, 30), FileTimeCount(2026, 10, 25, 0, 30, 0)},
                       {Fields(2026, 1, 15, 12), FileTimeCount(2026, 1, 15, 11, 0, 0)},
                       {Fields(2026, 10, 25, 2, 30), FileTimeCount(2026, 10, 25, 0, 30, 0)},
                       {Fields(2026, 10, 25, 2, 59, 59), FileTimeCount(2026, 10, 25, 0, 59, 59)},
                       {Fields(2026, 3, 29, 2, 0), FileTimeCount(2026, 3, 29, 0, 0, 0)},
                       {Fields(2026, 3, 29, 2, 30), FileTimeCount(2026, 3, 29, 0, 30, 0)},
                       {Fields(2026, 7, 1, 12), FileTimeCount(2026, 7, 1, 10, 0, 0)},
                       {Fields(2026, 3, 29, 2, 30), FileTimeCount(2026, 3, 29, 0, 30, 0)},
                   });
}

// GoogleTest builds a new fixture object for each test, so the files of one test never meet those
// of another.
class OpenFileForStamp : public ::testing::Test {
 protected:
  test::TempDir dir;
};

TEST_F(OpenFileForStamp, RefusesWhatIsNotAnExistingWritableFile) {
  const std::string missing = dir.str() + "/missing.txt";
  EXPECT_EQ(platform::OpenFileForStamp(missing), platform::kInvalidHandle);
  // The failed open must not have created the file either.
  EXPECT_FALSE(std::filesystem::exists(test::FromUtf8(missing)));

  std::filesystem::create_directory(dir.path() / "folder");
  EXPECT_EQ(platform::OpenFileForStamp(dir.str() + "/folder"), platform::kInvalidHandle);
  EXPECT_EQ(platform::OpenFileForStamp(""), platform::kInvalidHandle);
}

TEST_F(OpenFileForStamp, RefusesAReadOnlyFileAndLeavesItReadOnly) {
  if (const std::string why = test::ReadOnlyNotEnforcedReason(); !why.empty()) GTEST_SKIP() << why;
  const std::string file = dir.Write("locked.txt", "keep");
  test::MakeReadOnly(file);
  // Without the read-only state really in place, the refusal below would prove nothing.
  ASSERT_TRUE(test::IsReadOnly(file));
  EXPECT_EQ(platform::OpenFileForStamp(file), platform::kInvalidHandle);
  EXPECT_TRUE(test::IsReadOnly(file));
}

TEST_F(OpenFileForStamp, SetsOnlyTheTimesGivenAndKeepsTheContent) {
  const std::string file = dir.Write("日本語 ﾌｧｲﾙ.txt", "content");
  // Read before the file is opened, so that the access time can be compared with its state before
  // the stamp.
  const test::FileTimes before = test::ReadFileTimes(file);
  const FileTime write = FromCount(FileTimeCount(2001, 2, 3, 4, 5, 6));

  const platform::FileHandle h = platform::OpenFileForStamp(file);
  ASSERT_NE(h, platform::kInvalidHandle);
  // A null pointer leaves that time as it is; here just the write time is given. A non-zero result
  // means success.
  EXPECT_NE(platform::SetFileTime(h, nullptr, nullptr, &write), 0);
  platform::CloseHandle(h);

  const test::FileTimes after = test::ReadFileTimes(file);
  // Both sides are compared as 100-nanosecond counts, the finest step a FileTime can hold.
  EXPECT_EQ(Count(after.writeSeconds, after.writeNanos), Count(write));
  EXPECT_EQ(after.accessSeconds, before.accessSeconds);
  EXPECT_EQ(after.accessNanos, before.accessNanos);
  // "content" is 7 bytes, so opening for the stamp has not truncated the file.
  EXPECT_EQ(std::filesystem::file_size(test::FromUtf8(file)), 7u);
}

TEST_F(OpenFileForStamp, OpensAFileThatAnotherOpenerSharesForWriting) {
  const std::string file = dir.Write("shared.txt");
  // This opener stays open until the test ends, so the open below happens while the file is
  // shared.
  test::OtherOpener other(file, /*sharesWriting=*/true);
  ASSERT_TRUE(other.isOpen());
  const platform::FileHandle h = platform::OpenFileForStamp(file);
  EXPECT_NE(h, platform::kInvalidHandle);
  platform::CloseHandle(h);
}

TEST_F(OpenFileForStamp, RefusesAFileThatAnotherOpenerDoesNotShareForWriting) {
  if (const std::string why = test::NoShareModesReason(); !why.empty()) GTEST_SKIP() << why;
  const std::string file = dir.Write("exclusive.txt");
  // Differs from the test above in the sharing flag alone, so the refusal comes from the share
  // mode and not from the file.
  test::OtherOpener other(file, /*sharesWriting=*/false);
  ASSERT_TRUE(other.isOpen());
  EXPECT_EQ(platform::OpenFileForStamp(file), platform::kInvalidHandle);
}

}  // namespace
}  // namespace quandor
