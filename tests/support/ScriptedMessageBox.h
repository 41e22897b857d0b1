#pragma once
// SPDX-License-Identifier: MIT
// A message-box service for tests: records every box, answers OK boxes with OK and Yes/No
// questions from a queue. A question with no queued answer fails the test (and is answered No).
#include <deque>
#include <string>
#include <vector>

#include "common/MessageBox.h"

namespace quandor::test {

struct ShownBox {
  std::string text;
  int style = 0;
  std::string title;
  friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class ScriptedMessageBox : public MessageBoxService {
 public:
  void Answer(int answer) { answers_.push_back(answer); }
  int Show(const std::string& text, int style, const std::string& title) override;

  std::vector<ShownBox> shown;

 private:
  std::deque<int> answers_;
};

// Readable form of a box for failure messages: the carriage returns shown as "\r".
std::ostream& operator<<(std::ostream& out, const ShownBox& box);

}  // namespace quandor::test
