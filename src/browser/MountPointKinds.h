#pragma once
// SPDX-License-Identifier: MIT
// Which mount points are folders, asked of each point once for the program's run and never
// on the caller's thread: the points are asked in turn by a few threads (at most kAskers at
// once, however many points there are), and the caller waits for the answers no longer than
// a bound (about 100 ms). A point whose answer has not come by then, or that could not be
// asked (no thread to be had under a process limit), counts as a folder: it is offered, and
// choosing it shows why it cannot be read. An answer that comes later serves the later
// readings.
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

  // Threads that ask at once: a point that never answers holds one of them, the others go on.
  static constexpr int kAskers = 4;

  explicit MountPointKinds(Check isFolder,
                           std::chrono::milliseconds bound = std::chrono::milliseconds(100));

  // The points among these that are known not to be folders.
  std::set<std::string> NotFolders(const std::vector<std::string>& roots);

 private:
  struct Answers;
  // One asking thread: takes the next unasked point until none is left.
  static void AskInTurn(const std::shared_ptr<Answers>& answers, const Check& isFolder);

  Check isFolder_;
  std::chrono::milliseconds bound_;
  std::shared_ptr<Answers> answers_;  // shared with the threads that may outlive a reading
};

}  // namespace quandor
