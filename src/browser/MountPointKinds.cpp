// SPDX-License-Identifier: MIT
#include "browser/MountPointKinds.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace quandor {

struct MountPointKinds::Answers {
  std::mutex lock;
  std::condition_variable came;
  std::map<std::string, std::optional<bool>> isFolder;  // empty until answered
  std::deque<std::string> unasked;                      // in the order they were met
  int askers = 0;                                       // threads asking now
};

void MountPointKinds::AskInTurn(const std::shared_ptr<Answers>& answers, const Check& isFolder) {
  std::unique_lock<std::mutex> held(answers->lock);
  while (!answers->unasked.empty()) {
    const std::string root = std::move(answers->unasked.front());
    answers->unasked.pop_front();
    held.unlock();
    const bool folder = isFolder(root);
    held.lock();
    answers->isFolder[root] = folder;
    answers->came.notify_all();
  }
  --answers->askers;
}

MountPointKinds::MountPointKinds(Check isFolder, std::chrono::milliseconds bound)
    : isFolder_(std::move(isFolder)), bound_(bound), answers_(std::make_shared<Answers>()) {}

std::set<std::string> MountPointKinds::NotFolders(const std::vector<std::string>& roots) {
  std::unique_lock<std::mutex> held(answers_->lock);
  for (const std::string& root : roots) {
    if (answers_->isFolder.emplace(root, std::nullopt).second) answers_->unasked.push_back(root);
  }
  while (answers_->askers < kAskers &&
         static_cast<std::size_t>(answers_->askers) < answers_->unasked.size()) {
    try {
      // The thread keeps what it needs alive: a volume that never answers holds only it.
      std::thread([answers = answers_, check = isFolder_] { AskInTurn(answers, check); }).detach();
    } catch (const std::system_error&) {
      break;  // no thread to be had: what is left unasked waits for a later reading
    }
    ++answers_->askers;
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
