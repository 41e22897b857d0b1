// SPDX-License-Identifier: MIT
#include "browser/VolumeWaits.h"

#include <algorithm>
#include <condition_variable>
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

// One question as its thread leaves it (under Shared::lock).
struct Outcome {
  bool done = false;
  bool failed = false;  // it ended with an exception: no answer
};

}  // namespace

struct VolumeWaits::Shared {
  std::mutex lock;
  std::condition_variable came;
  std::set<std::string> busy;  // volumes whose question has not come back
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
  for (Question& question : questions) {
    auto outcome = std::make_shared<Outcome>();
    outcomes.push_back(outcome);
    {
      const std::lock_guard<std::mutex> held(shared_->lock);
      if (!shared_->busy.insert(question.volume).second) {
        outcome->done = outcome->failed = true;  // still waiting on it: not asked again
        continue;
      }
    }
    try {
      std::thread([shared = shared_, volume = question.volume, ask = std::move(question.ask),
                   outcome] {
        bool failed = false;
        try {
          ask();
        } catch (...) {
          failed = true;
        }
        const std::lock_guard<std::mutex> held(shared->lock);
        shared->busy.erase(volume);
        outcome->done = true;
        outcome->failed = failed;
        shared->came.notify_all();
      }).detach();
    } catch (const std::system_error&) {
      // No thread to be had (a process limit): the volume could not be asked, as one that
      // did not answer.
      const std::lock_guard<std::mutex> held(shared_->lock);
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
  std::unique_lock<std::mutex> held(shared_->lock);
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
