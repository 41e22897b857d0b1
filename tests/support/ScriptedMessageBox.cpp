// SPDX-License-Identifier: MIT
#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quandor::test {

int ScriptedMessageBox::Show(const std::string& text, int style, const std::string& title) {
  shown.push_back({text, style, title});
  // Boxes with OK alone are answered OK; only questions take answers from the queue.
  if ((style & 0x0F) != mb::kYesNo) return mb::kAnswerOk;
  if (answers_.empty()) {
    ADD_FAILURE() << "unexpected question: " << shown.back();
    return mb::kAnswerNo;
  }
  const int answer = answers_.front();
  answers_.pop_front();
  return answer;
}

std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
  std::string text;
  for (char c : box.text) text += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out << "{\"" << text << "\", " << box.style << ", \"" << box.title << "\"}";
}

}  // namespace quandor::test
