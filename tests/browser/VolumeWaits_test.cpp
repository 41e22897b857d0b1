// SPDX-License-Identifier: MIT
#include "browser/VolumeWaits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Paths.h"

namespace quandor {
namespace {

// A question the test holds until it lets it answer, as a volume whose server stopped.
class Gate {
 public:
  void Wait() {
    std::unique_lock<std::mutex> held(lock_);
    opened_.wait(held, [&] { return open_; });
  }
  void Open() {
    const std::lock_guard<std::mutex> held(lock_);
    open_ = true;
    opened_.notify_all();
  }

 private:
  std::mutex lock_;
  std::condition_variable opened_;
  bool open_ = false;
};

// While a question waits the window is let repaint and shows the wait cursor, and the answer
// is the question's own; the cursor is gone again afterwards.
TEST(VolumeWaitsTest, TheWindowRepaintsAndShowsTheWaitCursorUntilTheAnswerComes) {
  auto gate = std::make_shared<Gate>();
  int settles = 0;
  int cursor = 0;  // shown minus ended
  bool cursorSeen = false;
  VolumeWaits waits({[&] {
                       // The answer comes once the window has repainted under the wait cursor.
                       if (++settles > 1 && cursor > 0) {
                         cursorSeen = true;
                         gate->Open();
                       }
                     },
                     [&](bool on) { cursor += on ? 1 : -1; }},
                    std::chrono::hours(1));
  int error = -1;
  const std::optional<int> answer = waits.Ask<int>("/media/slow", [gate] {
    gate->Wait();
    return 42;
  }, error);
  EXPECT_EQ(answer, 42);
  EXPECT_EQ(error, 0);
  EXPECT_TRUE(cursorSeen);
  EXPECT_EQ(cursor, 0);
}

// Past the bound the question counts as unanswered, with the system's number for a timeout.
// Its volume is not asked again while that question runs (no second thread waits on it),
// other volumes are; once it has answered, it is asked again.
TEST(VolumeWaitsTest, AVolumeThatDidNotAnswerIsNotAskedAgainUntilItAnswers) {
  auto gate = std::make_shared<Gate>();
  auto asked = std::make_shared<std::atomic<int>>(0);
  VolumeWaits waits({}, std::chrono::milliseconds(30));
  const auto held = [gate, asked] {
    ++*asked;
    gate->Wait();
    return 1;
  };
  int error = 0;
  EXPECT_EQ(waits.Ask<int>("/media/dead", held, error), std::nullopt);
  EXPECT_EQ(error, platform::ErrorTimedOut());
  EXPECT_TRUE(waits.Busy("/media/dead"));

  error = 0;
  EXPECT_EQ(waits.Ask<int>("/media/dead", held, error), std::nullopt);
  EXPECT_EQ(error, platform::ErrorTimedOut());
  EXPECT_EQ(*asked, 1);
  EXPECT_EQ(waits.Ask<int>("/home", [] { return 2; }, error), 2);
  EXPECT_EQ(error, 0);

  gate->Open();
  while (waits.Busy("/media/dead")) std::this_thread::yield();
  EXPECT_EQ(waits.Ask<int>("/media/dead", held, error), 1);
  EXPECT_EQ(*asked, 2);
}

// Questions asked one after another are answered by the worker that answered the last one,
// so a move starts no thread; questions asked together each have a worker of their own, so
// they run at once (each here waits until all have begun).
TEST(VolumeWaitsTest, AWorkerAnswersQuestionAfterQuestionAndQuestionsAskedTogetherRunAtOnce) {
  VolumeWaits waits({}, std::chrono::seconds(30));
  int error = 0;
  // How many questions the thread that answers has answered, this one included.
  const auto answeredHere = [] {
    thread_local int answered = 0;
    return ++answered;
  };
  std::optional<int> last;
  for (int i = 0; i < 20; ++i) last = waits.Ask<int>(i % 2 ? "/" : "/home", answeredHere, error);
  EXPECT_EQ(last, 20);
  EXPECT_EQ(answeredHere(), 1);  // not this thread

  constexpr int kTogether = 6;
  auto begun = std::make_shared<std::atomic<int>>(0);
  std::vector<std::pair<std::string, std::function<bool()>>> questions;
  for (int i = 0; i < kTogether; ++i) {
    questions.emplace_back("/media/" + std::to_string(i), [begun] {
      ++*begun;
      while (*begun < kTogether) std::this_thread::yield();
      return true;
    });
  }
  for (const std::optional<bool>& answer : waits.AskEach<bool>(std::move(questions))) {
    EXPECT_EQ(answer, true);
  }
}

// A question that ends in an exception is no answer; the program goes on.
TEST(VolumeWaitsTest, AQuestionThatThrowsIsNoAnswer) {
  VolumeWaits waits;
  int error = 0;
  EXPECT_EQ(waits.Ask<int>("/", []() -> int { throw std::bad_alloc(); }, error), std::nullopt);
  EXPECT_EQ(error, platform::ErrorTimedOut());
  EXPECT_FALSE(waits.Busy("/"));
}

}  // namespace
}  // namespace quandor
