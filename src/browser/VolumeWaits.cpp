// SPDX-License-Identifier: MIT
#include "browser/VolumeWaits.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>

#include "platform/Paths.h"

namespace quandor {
namespace {

using Clock = std::chrono::steady_clock;

// How often the window is let repaint while it waits, and how soon the wait cursor shows (a
// question answered at once shows none).
constexpr std::chrono::milliseconds kSlice{10};
constexpr std::chrono::milliseconds kCursorAfter{100};

// One question as its worker leaves it (under Shared::lock).
struct Outcome {
  bool done = false;
  bool failed = false;  // it ended with an exception: no answer
};

// How many workers stay for later questions once they are idle. A folder change asks one
// question at a time, so one kept worker spares it a thread start; filling the drive list
// asks a question for every drive at once, and the workers it took beyond these end.
constexpr int kKeptWorkers = 2;

}  // namespace

struct VolumeWaits::Shared {
  struct Job {
    std::string volume;
    std::function<void()> ask;
    std::shared_ptr<Outcome> outcome;
  };

  std::mutex lock;
  std::condition_variable came;   // a question came back
  std::condition_variable asked;  // a question waits for a worker
  std::set<std::string> busy;     // volumes whose question has not come back
  std::deque<Job> waiting;        // questions no worker has taken yet
  int idle = 0;                   // workers waiting for a question

  // Takes questions until none is left and enough other workers are kept.
  static void Work(const std::shared_ptr<Shared>& shared) {
    std::unique_lock<std::mutex> held(shared->lock);
    for (;;) {
      if (shared->waiting.empty()) {
        if (shared->idle >= kKeptWorkers) return;
        ++shared->idle;
        shared->asked.wait(held, [&] { return !shared->waiting.empty(); });
        --shared->idle;
      }
      Job job = std::move(shared->waiting.front());
      shared->waiting.pop_front();
      held.unlock();
      bool failed = false;
      try {
        job.ask();
      } catch (...) {
        failed = true;
      }
      job.ask = nullptr;  // what the question held goes before the answer is told
      held.lock();
      shared->busy.erase(job.volume);
      job.outcome->done = true;
      job.outcome->failed = failed;
      shared->came.notify_all();
    }
  }
};

VolumeWaits::VolumeWaits(Front front, std::chrono::milliseconds bound)
    : front_(std::move(front)), bound_(bound), shared_(std::make_shared<Shared>()) {}

bool VolumeWaits::Busy(const std::string& volume) const {
  const std::lock_guard<std::mutex> held(shared_->lock);
  return shared_->busy.contains(volume);
}

int VolumeWaits::TimedOut() { return platform::ErrorTimedOut(); }

std::vector<bool> VolumeWaits::Run(std::vector<Question> questions) {
  std::vector<std::shared_ptr<Outcome>> outcomes;
  std::unique_lock<std::mutex> held(shared_->lock);
  for (Question& question : questions) {
    auto outcome = std::make_shared<Outcome>();
    outcomes.push_back(outcome);
    if (!shared_->busy.insert(question.volume).second) {
      outcome->done = outcome->failed = true;  // still waiting on it: not asked again
      continue;
    }
    const bool workerFree = static_cast<std::size_t>(shared_->idle) > shared_->waiting.size();
    shared_->waiting.push_back({question.volume, std::move(question.ask), outcome});
    if (workerFree) {
      shared_->asked.notify_one();
      continue;
    }
    try {
      // Started under the lock, so no worker takes the question before it is known whether
      // a worker could be had for it.
      std::thread(Shared::Work, shared_).detach();
    } catch (const std::system_error&) {
      // No thread to be had (a process limit): the volume could not be asked, as one that
      // did not answer.
      shared_->waiting.pop_back();
      shared_->busy.erase(question.volume);
      outcome->done = outcome->failed = true;
    }
  }

  const auto allDone = [&] {
    for (const auto& outcome : outcomes) {
      if (!outcome->done) return false;
    }
    return true;
  };
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + bound_;
  bool showing = false;
  while (!allDone()) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) break;
    const auto slice = std::min<Clock::duration>(kSlice, deadline - now);
    if (shared_->came.wait_for(held, slice, allDone)) break;
    // The lock is not held while the window repaints: a question may come back meanwhile.
    held.unlock();
    if (!showing && front_.showWaiting && Clock::now() - start >= kCursorAfter) {
      front_.showWaiting(true);
      showing = true;
    }
    if (front_.settle) front_.settle();
    held.lock();
  }
  std::vector<bool> answered;
  for (const auto& outcome : outcomes) answered.push_back(outcome->done && !outcome->failed);
  held.unlock();
  if (showing) front_.showWaiting(false);
  return answered;
}

}  // namespace quandor
