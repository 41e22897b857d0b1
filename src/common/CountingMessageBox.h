#pragma once
// SPDX-License-Identifier: MIT
// Passes every box on to another service and counts the error boxes among them.
#include "common/MessageBox.h"

namespace quandor {

class CountingMessageBox : public MessageBoxService {
 public:
  explicit CountingMessageBox(MessageBoxService& target) : target_(target) {}
  int Show(const std::string& text, int style, const std::string& title) override {
    if ((style & 0xF0) == mb::kIconError) ++errors_;
    return target_.Show(text, style, title);
  }
  long ErrorsShown() const { return errors_; }

 private:
  MessageBoxService& target_;
  long errors_ = 0;
};

}  // namespace quandor
