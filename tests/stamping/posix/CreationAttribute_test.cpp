// SPDX-License-Identifier: MIT
// The creation time through the volume's attribute, on a scripted SMB volume (no server can be
// had on a test machine) over a real temporary file, and on the temporary folder's own volume.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <map>
#include <utility>
#include <vector>

#include "platform/posix/CreationTime.h"
#include "stamping/ApplyCommand.h"
#include "stamping/SetFileStamp.h"
#include "support/FileProbe.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

constexpr long kSmb2 = 0xFE534D42;
constexpr const char* kSmbName = "user.cifs.creationtime";

// An SMB mount as the attribute calls see it: every file reports a creation time, and the
// volume keeps what is set, unless told to refuse it with an error or to keep another time.
class ScriptedSmbVolume : public platform::posix::VolumeAttributes {
 public:
  static constexpr std::uint64_t kCreated = 133'000'000'000'000'000ULL;  // 2022-06-16
  int refuseWith = 0;
  std::uint64_t keepInstead = 0;
  std::map<std::string, std::uint64_t> kept;
  long type = kSmb2;  // what the volume says it is (another type: no such attribute to set)
  int typeAsked = 0;
  int attributesSet = 0;
  std::int64_t writeSecondsWhenSet = -1;  // the file's last-write time as the attribute was set

  long FileSystemType(int) override {
    ++typeAsked;
    return type;
  }
  int SetAttribute(int fd, const char* name, const unsigned char* value,
                   std::size_t size) override {
    ++attributesSet;
    struct stat st {};
    writeSecondsWhenSet = fstat(fd, &st) == 0 ? st.st_mtim.tv_sec : -1;
    if (refuseWith != 0) {
      errno = refuseWith;
      return -1;
    }
    if (size != 8) {
      errno = EINVAL;
      return -1;
    }
    std::uint64_t count = 0;
    for (int i = 0; i < 8; ++i) count |= static_cast<std::uint64_t>(value[i]) << (8 * i);
    kept[name] = keepInstead ? keepInstead : count;
    return 0;
  }
  long GetAttribute(int, const char* name, unsigned char* value, std::size_t size) override {
    if (std::string(name) != kSmbName || size < 8) {
      errno = size < 8 ? ERANGE : ENODATA;
      return -1;
    }
    const auto it = kept.find(name);
    const std::uint64_t count = it == kept.end() ? kCreated : it->second;
    for (int i = 0; i < 8; ++i) value[i] = static_cast<unsigned char>(count >> (8 * i));
    return 8;
  }
};

class CreationAttributeTest : public testing::Test {
 protected:
  void SetUp() override {
    if (!zone_.reason().empty()) GTEST_SKIP() << zone_.reason();
    platform::posix::UseVolumeAttributes(&smb_);
  }
  void TearDown() override { platform::posix::UseVolumeAttributes(nullptr); }

  test::ScopedTimeZone zone_{"Asia/Tokyo"};
  test::TempDir dir_;
  ScriptedSmbVolume smb_;
  const StampDate when_{2001, 2, 3, 4, 5, 6};
  const std::uint64_t whenTicks_ = 126'256'143'060'000'000ULL;  // 2001-02-02 19:05:06 UTC
};

TEST_F(CreationAttributeTest, AnSmbVolumeGetsTheCreationTimeWithTheOtherTwo) {
  std::string path = dir_.Write("f.txt");
  ASSERT_TRUE(SetFileStamp(path, when_, when_, when_));
  EXPECT_EQ(smb_.kept, (std::map<std::string, std::uint64_t>{{kSmbName, whenTicks_}}));
  EXPECT_EQ(test::ReadFileTimes(path).writeSeconds, 981140706);
  // In the order that ntfs-3g needs, the same on SMB: the other two times first.
  EXPECT_EQ(smb_.writeSecondsWhenSet, 981140706);
}

TEST_F(CreationAttributeTest, WhatTheVolumeDoesNotOfferChangesNothingOtherRefusalsFail) {
  struct Case {
    int error;
    bool stamped;
  };
  for (const Case c : {Case{EOPNOTSUPP, true}, Case{ENOTSUP, true}, Case{ENODATA, true},
                       Case{EACCES, false}, Case{EPERM, false}, Case{EIO, false}}) {
    std::string path = dir_.Write("f.txt");
    const auto before = test::ReadFileTimes(path);
    smb_.refuseWith = c.error;
    EXPECT_EQ(SetFileStamp(path, when_, when_, when_), c.stamped) << c.error;
    // A refusal fails the stamp, and the file keeps the times it had.
    EXPECT_EQ(test::ReadFileTimes(path).writeSeconds == 981140706, c.stamped) << c.error;
    if (!c.stamped) {
      EXPECT_EQ(test::ReadFileTimes(path).writeSeconds, before.writeSeconds);
    }
  }
}

TEST_F(CreationAttributeTest, ACreationTimeTheVolumeDidNotKeepIsAFailure) {
  std::string path = dir_.Write("f.txt");
  smb_.keepInstead = whenTicks_ + 3 * 10'000'000ULL;
  EXPECT_FALSE(SetFileStamp(path, when_, when_, when_));
  smb_.keepInstead = whenTicks_ + 1 * 10'000'000ULL;  // within a volume's 2-second steps
  EXPECT_TRUE(SetFileStamp(path, when_, when_, when_));
}

class FileListTarget : public ApplyTarget {
 public:
  explicit FileListTarget(std::vector<std::string> files) : files_(std::move(files)) {}
  std::int16_t ChosenCount() const override { return static_cast<std::int16_t>(files_.size()); }
  const std::string& ChosenEntry(std::int16_t index) const override { return files_.at(index); }
  platform::ChosenOrigin ChosenEntryOrigin(std::int16_t) const override { return {}; }
  void RemoveAllChosen() override { files_.clear(); }
  DateBoxTexts DateBoxes() const override { return {"2001", " 2", " 3", " 4", "05", "06"}; }
  void FocusYearBox() override {}

 private:
  std::vector<std::string> files_;
};

// A command asks a volume what it is once, for its first file there, and the next command asks
// again: the volume may be another by then. A command stopped by a failure forgets it as well.
TEST_F(CreationAttributeTest, WhatACommandLearnsOfAVolumeServesThatCommandOnly) {
  const std::vector<std::string> files = {dir_.Write("a.txt"), dir_.Write("b.txt"),
                                          dir_.Write("c.txt")};
  test::ScriptedMessageBox messages;
  std::vector<std::string> thenMissing = files;
  thenMissing.push_back(dir_.str() + "/missing.txt");
  FileListTarget first(thenMissing);
  messages.Answer(mb::kAnswerYes);
  RunApplyCommand(first, messages);
  EXPECT_EQ(first.ChosenCount(), 4);  // stopped at the missing file
  EXPECT_EQ(smb_.typeAsked, 1);
  EXPECT_EQ(smb_.attributesSet, 3);

  smb_.type = 0x01021994;  // tmpfs, say, mounted in the share's place: no creation attribute
  FileListTarget second(files);
  messages.Answer(mb::kAnswerYes);
  RunApplyCommand(second, messages);
  EXPECT_EQ(second.ChosenCount(), 0);
  EXPECT_EQ(smb_.typeAsked, 2);
  EXPECT_EQ(smb_.attributesSet, 3);  // none set by the second command
  EXPECT_EQ(test::ReadFileTimes(files[2]).writeSeconds, 981140706);

  // A stamp outside any command asks every time.
  std::string path = files[0];
  ASSERT_TRUE(SetFileStamp(path, when_, when_, when_));
  ASSERT_TRUE(SetFileStamp(path, when_, when_, when_));
  EXPECT_EQ(smb_.typeAsked, 4);
}

TEST(CreationAttribute, OnlyVolumesThatKeepASettableOneAreAskedAndNothingIsLeftElsewhere) {
  EXPECT_STREQ(platform::posix::CreationTimeAttribute(0x65735546), "system.ntfs_crtime");
  EXPECT_STREQ(platform::posix::CreationTimeAttribute(0xFF534D42), kSmbName);
  EXPECT_STREQ(platform::posix::CreationTimeAttribute(kSmb2), kSmbName);
  // ext4, btrfs, XFS, tmpfs and the ntfs3 driver, which would store any name as a plain
  // extended attribute.
  for (long type : {0xEF53L, 0x9123683EL, 0x58465342L, 0x01021994L, 0x7366746EL}) {
    EXPECT_EQ(platform::posix::CreationTimeAttribute(type), nullptr) << std::hex << type;
  }

  // The temporary folder's own volume takes user attributes, but is given none.
  test::TempDir dir;
  std::string path = dir.Write("f.txt");
  ASSERT_TRUE(
      SetFileStamp(path, {2001, 2, 3, 4, 5, 6}, {2001, 2, 3, 4, 5, 6}, {2001, 2, 3, 4, 5, 6}));
  for (const char* name : {kSmbName, "system.ntfs_crtime"}) {
    unsigned char value[8];
    EXPECT_EQ(getxattr(path.c_str(), name, value, sizeof value), -1) << name;
  }
}

}  // namespace
}  // namespace quandor
