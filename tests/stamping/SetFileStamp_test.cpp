// SPDX-License-Identifier: MIT
#include "stamping/SetFileStamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>

#include "support/FileProbe.h"
#include "support/PlatformFacts.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::ReadFileTimes;
using test::ScopedTimeZone;
using test::TempDir;

// Local date-times and the UTC seconds they stand for in their zone.
struct ZoneCase {
  const char* zone;
  StampDate local;
  std::int64_t utcSeconds;
};

TEST(SetFileStamp, StampsLocalTimeByTheRulesOfTheStampedDate) {
  const ZoneCase cases[] = {
      {"Asia/Tokyo", {2000, 2, 3, 9, 5, 7}, 949536307},       // 00:05:07 UTC
      {"Europe/Berlin", {2000, 1, 15, 12, 0, 0}, 947934000},  // winter, UTC+1
      {"Europe/Berlin", {2000, 7, 15, 12, 0, 0}, 963655200},  // summer, UTC+2
  };
  TempDir dir;
  int stamped = 0;
  std::string leftOut;
  for (const ZoneCase& c : cases) {
    ScopedTimeZone zone(c.zone);
    if (!zone.reason().empty()) {  // Windows: the zone the process started with only
      leftOut += "\n  " + zone.reason();
      continue;
    }
    ++stamped;
    std::string path = dir.Write("a.txt", "content");
    ASSERT_TRUE(SetFileStamp(path, c.local, c.local, c.local)) << c.zone;
    const auto t = ReadFileTimes(path);
    EXPECT_EQ(t.writeSeconds, c.utcSeconds) << c.zone;
    EXPECT_EQ(t.accessSeconds, c.utcSeconds) << c.zone;
    EXPECT_EQ(t.writeNanos, 0);
    EXPECT_EQ(t.accessNanos, 0);
  }
  if (stamped == 0) GTEST_SKIP() << leftOut;
  if (!leftOut.empty()) std::cout << "Cases left out:" << leftOut << "\n";
}

TEST(SetFileStamp, PutsEachArgumentIntoItsOwnSlot) {
  ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  TempDir dir;
  std::string path = dir.Write("slots.bin", "keep me");
  const StampDate creation{2001, 1, 1, 9, 0, 0};
  const StampDate lastWrite{2002, 2, 2, 9, 0, 2};
  const StampDate lastAccess{2003, 3, 3, 9, 0, 3};
  ASSERT_TRUE(SetFileStamp(path, creation, lastWrite, lastAccess));
  const auto t = ReadFileTimes(path);
  EXPECT_EQ(t.writeSeconds, 1012608002);                            // 2002-02-02 00:00:02 UTC
  EXPECT_EQ(t.accessSeconds, 1046649603);                           // 2003-03-03 00:00:03 UTC
  EXPECT_EQ(std::filesystem::file_size(test::FromUtf8(path)), 7u);  // nothing written
}

TEST(SetFileStamp, PutsTheCreationTimeIntoItsSlot) {
  if (const std::string why = test::CreationTimeNotKeptReason(); !why.empty()) GTEST_SKIP() << why;
  ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  TempDir dir;
  std::string path = dir.Write("created.txt");
  ASSERT_TRUE(
      SetFileStamp(path, {2001, 1, 1, 9, 0, 1}, {2002, 2, 2, 9, 0, 2}, {2003, 3, 3, 9, 0, 3}));
  const auto t = ReadFileTimes(path);
  ASSERT_TRUE(t.creationSeconds);
  EXPECT_EQ(*t.creationSeconds, 978307201);  // 2001-01-01 00:00:01 UTC
  EXPECT_EQ(t.creationNanos, 0);
}

// Whatever the temporary folder's volume can hold, the result says whether it kept the time,
// and a time it did not keep leaves the file as it was: ext4 (and Wine on it) holds 1901-12-13
// to 2446, NTFS and tmpfs hold both dates.
TEST(SetFileStamp, SucceedsOnlyWhenTheVolumeKeptTheTime) {
  ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  const ZoneCase cases[] = {
      {"Asia/Tokyo", {9999, 12, 31, 23, 59, 59}, 253402268399},  // 9999-12-31 14:59:59 UTC
      {"Asia/Tokyo", {1901, 12, 1, 9, 0, 0}, -2148595200},       // 1901-12-01 00:00:00 UTC
  };
  TempDir dir;
  for (const ZoneCase& c : cases) {
    std::string path = dir.Write("edge.txt");
    const auto before = ReadFileTimes(path);
    const bool stamped = SetFileStamp(path, c.local, c.local, c.local);
    const auto t = ReadFileTimes(path);
    if (stamped) {
      EXPECT_EQ(t.writeSeconds, c.utcSeconds) << c.local.year;
      EXPECT_EQ(t.accessSeconds, c.utcSeconds) << c.local.year;
    } else {
      // Not the clamped time the volume made of it: the file as it was (to a file time's
      // 100 ns, which is what the times were read as before the stamp).
      EXPECT_EQ(t.writeSeconds, before.writeSeconds) << c.local.year;
      EXPECT_EQ(t.writeNanos / 100, before.writeNanos / 100) << c.local.year;
      EXPECT_EQ(t.accessSeconds, before.accessSeconds) << c.local.year;
      EXPECT_EQ(t.accessNanos / 100, before.accessNanos / 100) << c.local.year;
    }
  }
}

// The last access read back: within FAT's day of the one asked for, or a volume that keeps
// none (1970-01-01 00:00:00 UTC before and after). A volume that had a time and then shows
// 1970, or a stamp asked for a time at or before 1970, is judged as any other.
TEST(SetFileStamp, ALastAccessTimeIsKeptOrNotKeptAtAll) {
  const auto at = [](std::int64_t unixSeconds) {
    return platform::FileTimeFromCount(
        static_cast<std::uint64_t>(116'444'736'000'000'000LL + unixSeconds * 10'000'000LL));
  };
  constexpr std::int64_t kAsked = 981140706, kDay = 86'400;  // 2001-02-02 19:05:06 UTC
  struct Case {
    std::int64_t asked, before, after;
    bool kept;
    const char* why;
  };
  for (const Case& c : std::initializer_list<Case>{
           {kAsked, 1'600'000'000, kAsked, true, "kept"},
           {kAsked, 1'600'000'000, kAsked - kAsked % kDay, true, "the day kept (FAT)"},
           {kAsked, 1'600'000'000, kAsked + kDay + 1, false, "another day"},
           {kAsked, 0, 0, true, "the volume keeps no last-access time"},
           {kAsked, 1'600'000'000, 0, false, "a time before, 1970 after"},
           {-315'619'200, 0, 0, false, "1960 asked: a clamp to 1970 looks the same"},
           {kAsked, 0, 1, false, "one second after 1970 is a time"},
       }) {
    EXPECT_EQ(LastAccessKept(at(c.asked), at(c.before), at(c.after)), c.kept) << c.why;
  }
}

TEST(SetFileStamp, RefusesWhatCannotBeOpenedForWriting) {
  TempDir dir;
  const StampDate when{2010, 5, 6, 7, 8, 9};

  std::string missing = dir.str() + "/missing.txt";
  EXPECT_FALSE(SetFileStamp(missing, when, when, when));
  EXPECT_FALSE(std::filesystem::exists(test::FromUtf8(missing)));

  std::filesystem::create_directory(dir.path() / "folder");
  std::string folder = dir.str() + "/folder";
  EXPECT_FALSE(SetFileStamp(folder, when, when, when));
}

TEST(SetFileStamp, RefusesAReadOnlyFileAndLeavesItReadOnly) {
  if (const std::string why = test::ReadOnlyNotEnforcedReason(); !why.empty()) GTEST_SKIP() << why;
  TempDir dir;
  const StampDate when{2010, 5, 6, 7, 8, 9};
  // Refused even for root, who could open it for writing.
  std::string readOnly = dir.Write("ro.txt");
  test::MakeReadOnly(readOnly);
  const auto before = ReadFileTimes(readOnly);
  EXPECT_FALSE(SetFileStamp(readOnly, when, when, when));
  EXPECT_TRUE(test::IsReadOnly(readOnly));
  EXPECT_EQ(ReadFileTimes(readOnly).writeSeconds, before.writeSeconds);
}

TEST(SetFileStamp, RefusesAFifoWithoutWaitingForAReader) {
  TempDir dir;
  std::string fifo = dir.str() + "/pipe";
  if (const std::string why = test::MakeFifo(fifo); !why.empty()) GTEST_SKIP() << why;
  const StampDate when{2010, 5, 6, 7, 8, 9};
  EXPECT_FALSE(SetFileStamp(fifo, when, when, when));
}

TEST(SetFileStamp, FollowsASymbolicLinkToItsFile) {
  ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  TempDir dir;
  const std::string target = dir.Write("target.txt");
  std::string link = dir.str() + "/link";
  if (const std::string why = test::MakeFileSymlink(target, link); !why.empty()) {
    GTEST_SKIP() << why;
  }
  ASSERT_TRUE(
      SetFileStamp(link, {2000, 2, 3, 9, 5, 7}, {2000, 2, 3, 9, 5, 7}, {2000, 2, 3, 9, 5, 7}));
  EXPECT_EQ(ReadFileTimes(target).writeSeconds, 949536307);
}

TEST(SetFileStamp, LeavesThePathVariableAsTheTextThatWasUsed) {
  TempDir dir;
  const std::string original = dir.Write("日本語 ﾌｧｲﾙ.txt");
  std::string path = original;
  ASSERT_TRUE(
      SetFileStamp(path, {2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}));
  EXPECT_EQ(path, original);
  std::string missing = dir.str() + "/無い.txt";
  const std::string copy = missing;
  EXPECT_FALSE(
      SetFileStamp(missing, {2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}, {2000, 1, 1, 0, 0, 0}));
  EXPECT_EQ(missing, copy);
}

TEST(SetFileStamp, RefusesADateBeforeFileTimesBegin) {
  TempDir dir;
  std::string path = dir.Write("old.txt");
  EXPECT_FALSE(SetFileStamp(path, {1600, 12, 31, 0, 0, 0}, {1600, 12, 31, 0, 0, 0},
                            {1600, 12, 31, 0, 0, 0}));
}

}  // namespace
}  // namespace quandor
