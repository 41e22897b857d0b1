// SPDX-License-Identifier: MIT
// Stamping on real volumes that keep times differently from the temporary folder's: a time
// that a volume cannot hold is a failure, NTFS keeps the creation time that was set, and another
// FUSE volume is given no creation time.
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include <cstdlib>
#include <vector>

#include "stamping/ApplyCommand.h"
#include "stamping/SetFileStamp.h"
#include "support/FileProbe.h"
#include "support/ScriptedMessageBox.h"
#include "support/VolumeImage.h"

namespace quandor {
namespace {

using test::VolumeImage;

struct RangeCase {
  StampDate when;
  bool kept;
  const char* why;
};

// A stamp the volume did not keep leaves the file with the times it had: not the ones the
// volume made of the stamp.
void ExpectUnchanged(const std::string& path, const test::FileTimes& before, const char* why) {
  const test::FileTimes after = test::ReadFileTimes(path);
  EXPECT_EQ(after.writeSeconds, before.writeSeconds) << why;
  EXPECT_EQ(after.writeNanos, before.writeNanos) << why;
  EXPECT_EQ(after.accessSeconds, before.accessSeconds) << why;
  EXPECT_EQ(after.accessNanos, before.accessNanos) << why;
}

void ExpectStamps(VolumeImage::Kind kind, std::initializer_list<RangeCase> cases) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(kind);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  for (const RangeCase& c : cases) {
    std::string path = volume.Write("f.txt");
    const test::FileTimes before = test::ReadFileTimes(path);
    EXPECT_EQ(SetFileStamp(path, c.when, c.when, c.when), c.kept) << c.why;
    if (!c.kept) ExpectUnchanged(path, before, c.why);
  }
}

TEST(StampOnVolume, Ext4WithSmallInodesHoldsOnlyUpTo2038) {
  ExpectStamps(VolumeImage::Kind::Ext4SmallInodes,
               {
                   {{2030, 6, 15, 12, 0, 0}, true, "inside the range"},
                   {{2040, 1, 1, 0, 0, 0}, false, "clamped to 2038-01-19"},
                   {{1900, 6, 1, 0, 0, 0}, false, "clamped to 1901-12-13"},
               });
}

TEST(StampOnVolume, FatHoldsEvenSecondsFrom1980To2107) {
  ExpectStamps(VolumeImage::Kind::Fat,
               {
                   {{2001, 2, 3, 4, 5, 7}, true, "an odd second is kept as the even one before"},
                   {{2040, 1, 1, 0, 0, 0}, true, "inside the range"},
                   {{1975, 5, 5, 0, 0, 0}, false, "before 1980"},
                   {{2110, 1, 1, 0, 0, 0}, false, "after 2107"},
               });
  if (HasFailure() || IsSkipped()) return;

  // FAT keeps the day of last access; a FAT server may keep none at all.
  test::ScopedTimeZone zone("Asia/Tokyo");
  VolumeImage volume(VolumeImage::Kind::Fat);
  ASSERT_EQ(volume.reason(), "");
  std::string path = volume.Write("f.txt");
  ASSERT_TRUE(SetFileStamp(path, {2001, 2, 3, 4, 5, 6}, {2001, 2, 3, 4, 5, 6}, {2001, 2, 3, 4, 5, 6}));
  const test::FileTimes t = test::ReadFileTimes(path);
  if (t.accessSeconds == 0 && t.accessNanos == 0) {
    GTEST_SKIP() << "this FAT volume's server reports no last-access time (each reads as "
                    "1970-01-01, as fusefat 0.3 serves them): its stamps are judged by the "
                    "last-write time, and the day FAT keeps of last access cannot be shown";
  }
  EXPECT_LE(std::abs(t.accessSeconds - SecondsFromStamp({2001, 2, 2, 19, 5, 6})), 86'400);
}

class TwoFiles : public ApplyTarget {
 public:
  std::vector<std::string> files;
  std::int16_t ChosenCount() const override { return static_cast<std::int16_t>(files.size()); }
  const std::string& ChosenEntry(std::int16_t index) const override { return files.at(index); }
  platform::ChosenOrigin ChosenEntryOrigin(std::int16_t) const override { return {}; }
  void RemoveAllChosen() override { files.clear(); }
  DateBoxTexts DateBoxes() const override { return {"2040", " 1", " 1", " 0", "00", "00"}; }
  void FocusYearBox() override {}
};

// The apply command over a file on a volume that holds 2040 and then one on a volume that
// clamps it: the message names the second, which keeps its old times; the first keeps its new.
TEST(StampOnVolume, TheFileTheVolumeCouldNotStampIsLeftAsItWas) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage small(VolumeImage::Kind::Ext4SmallInodes);
  if (!small.reason().empty()) GTEST_SKIP() << small.reason();
  test::TempDir dir;
  TwoFiles target;
  target.files = {dir.Write("first.txt"), small.Write("second.txt")};
  const test::FileTimes before = test::ReadFileTimes(target.files[1]);
  test::ScriptedMessageBox messages;
  messages.Answer(mb::kAnswerYes);
  RunApplyCommand(target, messages);
  ASSERT_EQ(messages.shown.size(), 2u);
  EXPECT_EQ(messages.shown[1].text, target.files[1] + " の日付の設定に失敗しました");
  const std::int64_t stamped = SecondsFromStamp({2039, 12, 31, 15, 0, 0});
  EXPECT_EQ(test::ReadFileTimes(target.files[0]).writeSeconds, stamped);
  ExpectUnchanged(target.files[1], before, "clamped to 2038-01-19");
}

std::uint64_t NtfsCreationTime(const std::string& path) {
  unsigned char bytes[8] = {};
  if (getxattr(path.c_str(), "system.ntfs_crtime", bytes, sizeof bytes) != 8) return 0;
  std::uint64_t count = 0;
  for (int i = 0; i < 8; ++i) count |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
  return count;
}

std::uint64_t UtcTicks(const StampDate& utc) {
  return 116'444'736'000'000'000ULL +
         static_cast<std::uint64_t>(SecondsFromStamp(utc)) * 10'000'000ULL;
}

TEST(StampOnVolume, NtfsThroughNtfs3gKeepsTheCreationTime) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(VolumeImage::Kind::Ntfs);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  std::string path = volume.Write("f.txt", "content");
  const StampDate when{2001, 2, 3, 4, 5, 6};  // 2001-02-02 19:05:06 UTC
  ASSERT_TRUE(SetFileStamp(path, when, when, when));
  EXPECT_EQ(NtfsCreationTime(path), UtcTicks({2001, 2, 2, 19, 5, 6}));
  const auto t = test::ReadFileTimes(path);
  EXPECT_EQ(t.writeSeconds, SecondsFromStamp({2001, 2, 2, 19, 5, 6}));
  EXPECT_EQ(t.accessSeconds, SecondsFromStamp({2001, 2, 2, 19, 5, 6}));

  // Each argument into its own slot.
  ASSERT_TRUE(
      SetFileStamp(path, {2001, 1, 1, 9, 0, 1}, {2002, 2, 2, 9, 0, 2}, {2003, 3, 3, 9, 0, 3}));
  EXPECT_EQ(NtfsCreationTime(path), UtcTicks({2001, 1, 1, 0, 0, 1}));
  EXPECT_EQ(test::ReadFileTimes(path).writeSeconds, SecondsFromStamp({2002, 2, 2, 0, 0, 2}));
  EXPECT_EQ(test::ReadFileTimes(path).accessSeconds, SecondsFromStamp({2003, 3, 3, 0, 0, 3}));
}

// What ntfs-3g keeps is proved only by the image: the volume is unmounted (at once, or lazily
// while the run still holds it) and mounted again before all three times are read. The files
// are stamped as the apply command stamps them, in one run from the folder it holds.
void ExpectNtfsKeepsTheStampOnTheImage(bool lazily) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(VolumeImage::Kind::Ntfs);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  const std::vector<std::string> files = {volume.Write("a.txt", "a"), volume.Write("b.txt", "b"),
                                          volume.Write("c.txt", "c")};
  const auto times = ToStampTimes({2001, 2, 3, 4, 5, 6}, {2002, 3, 4, 5, 6, 7},
                                  {2003, 4, 5, 6, 7, 8});
  ASSERT_TRUE(times);
  std::vector<platform::ChosenOrigin> origins;  // as the files were chosen
  for (const std::string& path : files) origins.push_back(platform::LookAtChosenFile(path));
  {
    platform::StampRun run;
    for (std::size_t i = 0; i < files.size(); ++i) {
      const std::string& path = files[i];
      // The lazy unmount comes after the first file: the run's hold on the folder keeps the
      // detached volume there for the others.
      if (lazily && i == 1) {
        ASSERT_EQ(volume.Unmount(true), "");
      }
      ASSERT_TRUE(SetChosenFileStamp(run, path, origins[i], *times))
          << path;
    }
  }
  ASSERT_EQ(lazily ? volume.FinishMountAgain() : volume.MountAgain(), "");
  for (const std::string& path : files) {
    EXPECT_EQ(NtfsCreationTime(path), UtcTicks({2001, 2, 2, 19, 5, 6})) << path;
    const auto t = test::ReadFileTimes(path);
    EXPECT_EQ(t.writeSeconds, SecondsFromStamp({2002, 3, 3, 20, 6, 7})) << path;
    EXPECT_EQ(t.accessSeconds, SecondsFromStamp({2003, 4, 4, 21, 7, 8})) << path;
  }
}

TEST(StampOnVolume, NtfsKeepsAllThreeTimesAfterAnUnmount) {
  ExpectNtfsKeepsTheStampOnTheImage(false);
}

TEST(StampOnVolume, NtfsKeepsAllThreeTimesAfterALazyUnmountDuringTheRun) {
  ExpectNtfsKeepsTheStampOnTheImage(true);
}

// A FUSE volume that is not ntfs-3g has no creation-time attribute; one that refuses to set
// attributes at all still takes the other two times.
TEST(StampOnVolume, AnotherFuseVolumeTakesTheStampWithoutACreationTime) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage volume(VolumeImage::Kind::FuseReadOnlyAttributes);
  if (!volume.reason().empty()) GTEST_SKIP() << volume.reason();
  std::string path = volume.Write("f.txt");
  const StampDate when{2001, 2, 3, 4, 5, 6};
  EXPECT_TRUE(SetFileStamp(path, when, when, when));
  EXPECT_EQ(test::ReadFileTimes(path).writeSeconds, SecondsFromStamp({2001, 2, 2, 19, 5, 6}));
}

// One run over files on several volumes takes each volume as it is: a file on NTFS after one on
// the temporary folder's volume still gets its creation time, and another FUSE volume met
// between two NTFS files gets none.
TEST(StampOnVolume, OneRunOverSeveralVolumesTakesEachAsItIs) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  VolumeImage ntfs(VolumeImage::Kind::Ntfs);
  if (!ntfs.reason().empty()) GTEST_SKIP() << ntfs.reason();
  VolumeImage fuse(VolumeImage::Kind::FuseReadOnlyAttributes);
  if (!fuse.reason().empty()) GTEST_SKIP() << fuse.reason();
  test::TempDir dir;
  const std::vector<std::string> files = {dir.Write("f.txt"), ntfs.Write("f.txt"),
                                          fuse.Write("f.txt"), ntfs.Write("g.txt")};
  const StampDate when{2001, 2, 3, 4, 5, 6};  // 2001-02-02 19:05:06 UTC
  const platform::StampRun run;
  for (std::string path : files) {
    ASSERT_TRUE(SetFileStamp(path, when, when, when)) << path;
    EXPECT_EQ(test::ReadFileTimes(path).writeSeconds, SecondsFromStamp({2001, 2, 2, 19, 5, 6}))
        << path;
  }
  EXPECT_EQ(NtfsCreationTime(files[1]), UtcTicks({2001, 2, 2, 19, 5, 6}));
  EXPECT_EQ(NtfsCreationTime(files[3]), UtcTicks({2001, 2, 2, 19, 5, 6}));
}

}  // namespace
}  // namespace quandor
