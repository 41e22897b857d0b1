// SPDX-License-Identifier: MIT
#include "browser/MountPointKinds.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <map>
#include <mutex>

namespace quandor {
namespace {

// Mount points whose question the test holds until it lets them answer, as a volume whose
// server does not answer holds it; counts how often each point was asked.
class HeldVolumes {
 public:
  bool IsFolder(const std::string& root) {
    std::unique_lock<std::mutex> held(lock_);
    ++asked_[root];
    released_.wait(held, [&] { return !held_.contains(root); });
    return root != "/srv/file";
  }
  void Hold(const std::string& root) {
    const std::lock_guard<std::mutex> g(lock_);
    held_.insert(root);
  }
  void Release() {
    const std::lock_guard<std::mutex> g(lock_);
    held_.clear();
    released_.notify_all();
  }
  int Asked(const std::string& root) {
    const std::lock_guard<std::mutex> g(lock_);
    return asked_[root];
  }

 private:
  std::mutex lock_;
  std::condition_variable released_;
  std::set<std::string> held_;
  std::map<std::string, int> asked_;
};

TEST(MountPointKindsTest, APointThatDoesNotAnswerIsOfferedAndEachPointIsAskedOnce) {
  HeldVolumes volumes;
  volumes.Hold("/srv/file");
  MountPointKinds kinds([&](const std::string& root) { return volumes.IsFolder(root); },
                        std::chrono::milliseconds(20));
  const std::vector<std::string> roots{"/home", "/srv/file"};
  // The file's question has not come back: it counts as a folder for now.
  EXPECT_TRUE(kinds.NotFolders(roots).empty());
  volumes.Release();
  // Its answer serves the next reading; a new point is asked, the others are not again. The
  // answer may come a moment later: the next readings wait for it within their bound.
  std::set<std::string> notFolders;
  for (int i = 0; i < 100 && notFolders.empty(); ++i) {
    notFolders = kinds.NotFolders({"/home", "/srv/file", "/media/x"});
  }
  EXPECT_EQ(notFolders, std::set<std::string>{"/srv/file"});
  EXPECT_EQ(volumes.Asked("/home"), 1);
  EXPECT_EQ(volumes.Asked("/srv/file"), 1);
  EXPECT_EQ(volumes.Asked("/media/x"), 1);
}

TEST(MountPointKindsTest, AnswersThatComeInTimeAreUsedAtOnce) {
  MountPointKinds kinds([](const std::string& root) { return root != "/srv/file"; },
                        std::chrono::seconds(10));
  EXPECT_EQ(kinds.NotFolders({"/home", "/srv/file"}), std::set<std::string>{"/srv/file"});
}

}  // namespace
}  // namespace quandor
