#pragma once
// SPDX-License-Identifier: MIT
// A bound function key pressed in the main window moves the browser to its binding.
#include <string>

#include "common/MessageBox.h"
#include "common/SharedState.h"

namespace quandor {

enum class JumpOutcome {
  Reached,            // the browser is at the spec
  Failed,             // the spec could not be reached; nothing told the user yet
  FailedAndReported,  // not reached; the drive recovery has already shown its message
};

// What the jump needs of the main window.
class JumpTarget {
 public:
  virtual ~JumpTarget() = default;
  virtual void SetPatternBox(const std::string& text) = 0;
  // The pattern box's Enter handling (its key-down with the key code 13).
  virtual void PatternBoxEnter() = 0;
  // The path-spec move in its function-key variant.
  virtual JumpOutcome GoToPathSpecKey(const std::string& spec) = 0;
};

// The main window's key preview for F1..F12. Sets KeyCode to 0 when the key was bound and
// is consumed; any other key is left alone.
void FunctionKeyJump(int& KeyCode, const SharedState& state, JumpTarget& target,
                     MessageBoxService& messages);

}  // namespace quandor
