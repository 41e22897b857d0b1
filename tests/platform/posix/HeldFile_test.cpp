// SPDX-License-Identifier: MIT
// The file that was checked is the file that is stamped: what is put in its place between
// the check and the stamp (another file, a FIFO with a waiting reader) is left alone.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/FileTimes.h"
#include "support/FileProbe.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

constexpr std::int64_t kStamped = 981140706;  // 2001-02-02 19:05:06 UTC

platform::FileTime Stamp() {
  return platform::FileTimeFromCount(116'444'736'000'000'000ULL + kStamped * 10'000'000ULL);
}

TEST(HeldFile, AFileSwappedInAfterTheCheckIsNotStamped) {
  test::TempDir dir;
  const std::string path = dir.Write("chosen.txt");
  const std::string other = dir.Write("other.txt");
  const std::string moved = dir.str() + "/moved.txt";
  const platform::FileHandle h = platform::OpenFileForStamp(path);
  ASSERT_NE(h, platform::kInvalidHandle);
  ASSERT_EQ(std::rename(path.c_str(), moved.c_str()), 0);
  ASSERT_EQ(std::rename(other.c_str(), path.c_str()), 0);
  const platform::FileTime t = Stamp();
  EXPECT_NE(platform::SetFileTime(h, &t, &t, &t), 0);
  platform::CloseHandle(h);
  EXPECT_EQ(test::ReadFileTimes(moved).writeSeconds, kStamped);
  EXPECT_NE(test::ReadFileTimes(path).writeSeconds, kStamped);
}

TEST(HeldFile, AFifoSwappedInAfterTheCheckIsNeverOpened) {
  test::TempDir dir;
  const std::string path = dir.Write("chosen.txt");
  const platform::FileHandle h = platform::OpenFileForStamp(path);
  ASSERT_NE(h, platform::kInvalidHandle);
  ASSERT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(mkfifo(path.c_str(), 0666), 0);
  const int reader = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const platform::FileTime t = Stamp();
  platform::SetFileTime(h, &t, &t, &t);
  platform::FileTime access, write;
  EXPECT_NE(platform::GetFileTime(h, nullptr, &access, &write), 0);
  platform::CloseHandle(h);
  pollfd waiting{reader, POLLIN, 0};
  EXPECT_EQ(poll(&waiting, 1, 0), 0) << "events " << waiting.revents;
  close(reader);
}

}  // namespace
}  // namespace quandor
