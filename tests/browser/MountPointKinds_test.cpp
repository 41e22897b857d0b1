// SPDX-License-Identifier: MIT
#include "browser/MountPointKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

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

// Two thousand mount points are asked by a few threads in turn, never by one thread each
// (under a process limit those threads could not be had). One that does not answer holds one
// asking thread while the others answer the rest: here it answers only once they all have.
TEST(MountPointKindsTest, ManyPointsAreAskedByAFewThreadsAndADeadOneHoldsOnlyOne) {
  std::mutex lock;
  int asking = 0;
  int most = 0;
  int answered = 0;
  HeldVolumes dead;
  dead.Hold("/mnt/dead");
  MountPointKinds kinds(
      [&](const std::string& root) {
        if (root == "/mnt/dead") return dead.IsFolder(root);
        {
          const std::lock_guard<std::mutex> g(lock);
          most = std::max(most, ++asking);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));  // lets the askers overlap
        const std::lock_guard<std::mutex> g(lock);
        --asking;
        if (++answered == 2000) dead.Release();
        return !root.ends_with("0");
      },
      std::chrono::minutes(10));
  std::vector<std::string> roots{"/mnt/dead"};
  for (int i = 0; i < 2000; ++i) roots.push_back("/mnt/m" + std::to_string(i));
  EXPECT_EQ(kinds.NotFolders(roots).size(), 200u);
  EXPECT_GE(most, 1);
  EXPECT_LE(most, MountPointKinds::kAskers - 1);
}

}  // namespace
}  // namespace quandor
