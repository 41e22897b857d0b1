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

bool VolumeWaits::Run(const std::string& volume, std::function<void()> question, int& error) {
  error = platform::ErrorTimedOut();
  auto outcome = std::make_shared<Outcome>();
  {
    const std::lock_guard<std::mutex> held(shared_->lock);
    if (!shared_->busy.insert(volume).second) return false;  // still waiting on it
  }
  try {
    std::thread([shared = shared_, volume, question = std::move(question), outcome] {
      bool failed = false;
      try {
        question();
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
    // No thread to be had (a process limit): the volume could not be asked, as one that did
    // not answer.
    const std::lock_guard<std::mutex> held(shared_->lock);
    shared_->busy.erase(volume);
    return false;
  }

  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline = start + bound_;
  bool showing = false;
  std::unique_lock<std::mutex> held(shared_->lock);
  while (!outcome->done) {
    const Clock::time_point now = Clock::now();
    if (now >= deadline) break;
    const auto slice = std::min<Clock::duration>(kSlice, deadline - now);
    if (shared_->came.wait_for(held, slice, [&] { return outcome->done; })) break;
    // The lock is not held while the window repaints: a question may come back meanwhile.
    held.unlock();
    if (!showing && front_.showWaiting && Clock::now() - start >= kCursorAfter) {
      front_.showWaiting(true);
      showing = true;
    }
    if (front_.settle) front_.settle();
    held.lock();
  }
  const bool answered = outcome->done && !outcome->failed;
  held.unlock();
  if (showing) front_.showWaiting(false);
  if (answered) error = 0;
  return answered;
}

}  // namespace quandor
