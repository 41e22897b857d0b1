#include "support/ScriptedMessageBox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace quandor::test {

int ScriptedMessageBox::Show(const std::string& text, int style, const std::string& title) {
  shown.push_back({text, style, title});
  const bool question = (style & 0x0F) == mb::kYesNo;
  if (!answers_.empty()) {
    const int answer = answers_.front();
    answers_.pop_front();
    return answer;
  }
  if (question) {
    ADD_FAILURE() << "unexpected question: " << shown.back();
    return mb::kAnswerNo;
  }
  return mb::kAnswerOk;
}

std::ostream& operator<<(std::ostream& out, const ShownBox& box) {
  std::string text;
  for (char c : box.text) text += c == '\r' ? std::string("\\r") : std::string(1, c);
  return out << "{\"" << text << "\", " << box.style << ", \"" << box.title << "\"}";
}

}  // namespace quandor::test
