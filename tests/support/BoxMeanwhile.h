#pragma once
// SPDX-License-Identifier: MIT
// A box during which something else happens, as while the user reads it: runs `meanwhile`,
// then passes the box on to the scripted service.
#include <functional>
#include <string>
#include <utility>

#include "common/MessageBox.h"
#include "support/ScriptedMessageBox.h"

namespace quandor::test {

class BoxMeanwhile : public MessageBoxService {
 public:
  BoxMeanwhile(ScriptedMessageBox& boxes, std::function<void()> meanwhile)
      : boxes_(boxes), meanwhile_(std::move(meanwhile)) {}
  int Show(const std::string& text, int style, const std::string& title) override {
    meanwhile_();
    return boxes_.Show(text, style, title);
  }

 private:
  ScriptedMessageBox& boxes_;
  std::function<void()> meanwhile_;
};

}  // namespace quandor::test
