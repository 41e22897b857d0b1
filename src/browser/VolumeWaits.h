#pragma once
// SPDX-License-Identifier: MIT
// Where the browser asks a volume something that may wait (reading a folder, opening it,
// asking a drive's kind or label): the question runs on a thread of its own while the
// window's thread lets the window repaint, and the window waits for the answer no longer
// than a bound. Past it the question counts as unanswered: the caller fails as a volume that
// timed out. A volume whose question has not come back is not asked again until it does (its
// later questions fail at once), so a dead server holds one thread, not one for every move.
//
// The caller's thread sees one answer at a time, in the order it asks, so the handlers nest
// as they always do; what the window does meanwhile is only what the front-end's settle lets
// run (repaints, no input).
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace quandor {

class VolumeWaits {
 public:
  // What the front-end gives: letting the window repaint while a question runs, and showing
  // or ending the wait cursor. Either may be empty.
  struct Front {
    std::function<void()> settle;
    std::function<void(bool waiting)> showWaiting;
  };

  // Five seconds: long enough for a disk to wake from standby or a loaded server to answer,
  // short enough that a user does not take the program for dead; the window repaints and
  // shows the wait cursor meanwhile, and a volume that did not answer costs this wait once.
  static constexpr std::chrono::milliseconds kBound{5000};

  explicit VolumeWaits(Front front = {}, std::chrono::milliseconds bound = kBound);

  // The answer of `question` about `volume` (a drive's root), or nullopt with `error` set to
  // the system's number for a timeout when it did not come within the bound, when the volume
  // has not answered an earlier question yet, or when no thread could be started for it.
  // The question runs on another thread and may outlive this call: it must hold (by value)
  // everything it uses.
  template <class T>
  std::optional<T> Ask(const std::string& volume, std::function<T()> question, int& error) {
    auto answer = std::make_shared<std::optional<T>>();
    const bool came = Run(volume, [answer, question = std::move(question)] { *answer = question(); },
                          error);
    if (!came) return std::nullopt;
    return std::move(*answer);
  }

  // True while a question about the volume has not come back.
  bool Busy(const std::string& volume) const;

 private:
  struct Shared;
  bool Run(const std::string& volume, std::function<void()> question, int& error);

  Front front_;
  std::chrono::milliseconds bound_;
  std::shared_ptr<Shared> shared_;  // with the threads, which may outlive this object
};

}  // namespace quandor
