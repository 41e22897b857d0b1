// SPDX-License-Identifier: MIT
#include "browser/MountPointKinds.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace quandor {

struct MountPointKinds::Answers {
  std::mutex lock;
  std::condition_variable came;
  std::map<std::string, std::optional<bool>> isFolder;  // empty while the question runs
};

MountPointKinds::MountPointKinds(Check isFolder, std::chrono::milliseconds bound)
    : isFolder_(std::move(isFolder)), bound_(bound), answers_(std::make_shared<Answers>()) {}

std::set<std::string> MountPointKinds::NotFolders(const std::vector<std::string>& roots) {
  std::unique_lock<std::mutex> held(answers_->lock);
  for (const std::string& root : roots) {
    if (!answers_->isFolder.emplace(root, std::nullopt).second) continue;  // asked before
    // The thread keeps what it needs alive: a volume that never answers holds only it.
    std::thread([answers = answers_, check = isFolder_, root] {
      const bool folder = check(root);
      const std::lock_guard<std::mutex> storing(answers->lock);
      answers->isFolder[root] = folder;
      answers->came.notify_all();
    }).detach();
  }
  answers_->came.wait_for(held, bound_, [&] {
    for (const std::string& root : roots) {
      if (!answers_->isFolder.at(root)) return false;
    }
    return true;
  });
  std::set<std::string> notFolders;
  for (const std::string& root : roots) {
    const std::optional<bool>& answer = answers_->isFolder.at(root);
    if (answer && !*answer) notFolders.insert(root);
  }
  return notFolders;
}

}  // namespace quandor
