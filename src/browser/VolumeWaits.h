#pragma once
// SPDX-License-Identifier: MIT
// Where the browser asks a volume something that may wait (reading a folder, opening it,
// asking a drive's kind or label): the question runs on a worker thread while the
// window's thread lets the window repaint, and the window waits for the answer no longer
// than a bound. Past it the question counts as unanswered: the caller fails as a volume that
// timed out. A volume whose question has not come back is not asked again until it does (its
// later questions fail at once), so a dead server holds one thread, not one for every move.
// A worker that has answered waits for the next question, so a move costs no thread start;
// a question that finds no idle worker gets a new one, and a few idle workers are kept.
//
// The caller's thread sees one answer at a time, in the order it asks, so the handlers nest
// as they always do; what the window does meanwhile is only what the front-end's settle lets
// run (repaints, no input).
//
// Stamping does not ask through these waits: it runs on the window's thread, so a volume that
// stops during a stamp holds the run (and the window) until it answers or fails.
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    std::vector<std::optional<T>> answers = AskEach<T>({{volume, std::move(question)}});
    error = answers.front() ? 0 : TimedOut();
    return std::move(answers.front());
  }

  // Questions about several volumes, asked at once and waited for together within one bound
  // (so many drives that do not answer cost one wait); nullopt for each that did not answer.
  template <class T>
  std::vector<std::optional<T>> AskEach(
      std::vector<std::pair<std::string, std::function<T()>>> questions) {
    std::vector<std::shared_ptr<std::optional<T>>> answers;
    std::vector<Question> runs;
    for (auto& [volume, question] : questions) {
      auto answer = std::make_shared<std::optional<T>>();
      answers.push_back(answer);
      runs.push_back({volume, [answer, question = std::move(question)] { *answer = question(); }});
    }
    const std::vector<bool> came = Run(std::move(runs));
    std::vector<std::optional<T>> results;
    for (std::size_t i = 0; i < answers.size(); ++i) {
      results.push_back(came[i] ? std::move(*answers[i]) : std::nullopt);
    }
    return results;
  }

  // True while a question about the volume has not come back.
  bool Busy(const std::string& volume) const;

 private:
  struct Shared;
  struct Question {
    std::string volume;
    std::function<void()> ask;
  };
  // Hands each question to an idle worker or a new one; true for each that came back in time.
  std::vector<bool> Run(std::vector<Question> questions);
  static int TimedOut();

  Front front_;
  std::chrono::milliseconds bound_;
  std::shared_ptr<Shared> shared_;  // with the threads, which may outlive this object
};

}  // namespace quandor
