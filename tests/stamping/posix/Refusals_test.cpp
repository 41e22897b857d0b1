// SPDX-License-Identifier: MIT
// What is not a regular file is never opened for writing: a FIFO's reader goes on waiting.
// A regular file is stamped only where it could be opened for writing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "stamping/SetFileStamp.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

TEST(StampANonRegularFile, AFifoWithAWaitingReaderIsNeverOpened) {
  test::TempDir dir;
  std::string fifo = dir.str() + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  // A reader that has not seen a writer yet: it gets a hang-up once a writer has come and gone.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  const StampDate when{2010, 5, 6, 7, 8, 9};
  EXPECT_FALSE(SetFileStamp(fifo, when, when, when));
  pollfd waiting{reader, POLLIN, 0};
  EXPECT_EQ(poll(&waiting, 1, 0), 0) << "events " << waiting.revents;
  close(reader);
}

TEST(StampANonRegularFile, ADeviceIsRefused) {
  std::string device = "/dev/null";
  const StampDate when{2010, 5, 6, 7, 8, 9};
  EXPECT_FALSE(SetFileStamp(device, when, when, when));
}

// The owner may set a file's times, but not when the file denies the owner writing (here it
// lets only others write): that is access denied, as opening it for writing would be.
TEST(StampARegularFile, AFileThatDeniesItsOwnerWritingIsRefused) {
  test::TempDir dir;
  std::string path = dir.Write("others-only.txt");
  const uid_t nobody = 65534;
  ASSERT_EQ(chmod(path.c_str(), 0466), 0);
  const StampDate when{2010, 5, 6, 7, 8, 9};
  if (geteuid() != 0) {
    EXPECT_FALSE(SetFileStamp(path, when, when, when));
    return;
  }
  // Root may write anything: the owner is played by "nobody" in a child process.
  ASSERT_EQ(chown(path.c_str(), nobody, nobody), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (setgid(nobody) != 0 || setuid(nobody) != 0) _exit(2);
    _exit(SetFileStamp(path, when, when, when) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: stamped, 2: could not become nobody";
}

}  // namespace
}  // namespace quandor
