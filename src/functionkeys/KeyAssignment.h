#pragma once
// SPDX-License-Identifier: MIT
// Binding the current place or pattern to a function key.
#include <string>

#include "common/MessageBox.h"
#include "common/SharedState.h"

namespace quandor {

// What the Settings menu's assignment command `index` binds: 0 the folder (trimmed), a
// separator unless it already ends in one, and the trimmed pattern; 1 the trimmed pattern.
std::string AssignDataFor(int index, const std::string& folder, const std::string& pattern);

// The caption of the dialog's "what is bound" label.
std::string AssignKindCaption(int assignKind);

// Where a binding shows: the key's value label in the dialog and in the main window.
class AssignmentLabels {
 public:
  virtual ~AssignmentLabels() = default;
  virtual void SetDialogLabel(int index, const std::string& caption) = 0;
  virtual void SetMainLabel(int index, const std::string& caption) = 0;
};

// A key pressed in the assignment dialog: for F1..F12 (F1..F10 on a ten-key keyboard) ask,
// bind AssignData on Yes and report, or report that nothing was bound.
void AssignKeyDown(int KeyCode, SharedState& state, AssignmentLabels& labels,
                   MessageBoxService& messages);

}  // namespace quandor
