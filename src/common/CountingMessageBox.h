#pragma once
// Passes every box on to another service and counts them, and the error boxes among them.
#include "common/MessageBox.h"

namespace quandor {

class CountingMessageBox : public MessageBoxService {
 public:
  explicit CountingMessageBox(MessageBoxService& target) : target_(target) {}
  int Show(const std::string& text, int style, const std::string& title) override {
    ++shown_;
    if ((style & 0xF0) == mb::kIconError) ++errors_;
    return target_.Show(text, style, title);
  }
  long Shown() const { return shown_; }
  long ErrorsShown() const { return errors_; }

 private:
  MessageBoxService& target_;
  long shown_ = 0;
  long errors_ = 0;
};

}  // namespace quandor
