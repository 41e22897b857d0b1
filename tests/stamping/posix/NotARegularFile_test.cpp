// What is not a regular file is never opened for writing: a FIFO's reader goes on waiting.
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace quandor
