#pragma once
// SPDX-License-Identifier: MIT
// Which mount points are folders, asked of each point once for the program's run and never
// on the caller's thread: a point that is asked for the first time is asked on a thread of
// its own, and the caller waits for the answers no longer than a bound (about 100 ms). A point
// whose answer has not come by then counts as a folder (it is offered; choosing it shows why
// it cannot be read), and its answer, when it comes, serves the later readings.
#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace quandor {

class MountPointKinds {
 public:
  using Check = std::function<bool(const std::string& root)>;  // true: a folder

  explicit MountPointKinds(Check isFolder,
                           std::chrono::milliseconds bound = std::chrono::milliseconds(100));

  // The points among these that are known not to be folders.
  std::set<std::string> NotFolders(const std::vector<std::string>& roots);

 private:
  struct Answers;
  Check isFolder_;
  std::chrono::milliseconds bound_;
  std::shared_ptr<Answers> answers_;  // shared with the threads that may outlive a reading
};

}  // namespace quandor
