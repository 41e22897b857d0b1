#pragma once
// Passes every box on to another service and counts them.
#include "common/MessageBox.h"

namespace quandor {

class CountingMessageBox : public MessageBoxService {
 public:
  explicit CountingMessageBox(MessageBoxService& target) : target_(target) {}
  int Show(const std::string& text, int style, const std::string& title) override {
    ++shown_;
    return target_.Show(text, style, title);
  }
  long Shown() const { return shown_; }

 private:
  MessageBoxService& target_;
  long shown_ = 0;
};

}  // namespace quandor
