// SPDX-License-Identifier: MIT
#include "functionkeys/FunctionKeyJump.h"

#include "common/FuncKeyNames.h"
#include "common/TextRules.h"
#include "platform/PathSeparator.h"

namespace quandor {

void FunctionKeyJump(int& KeyCode, const SharedState& state, JumpTarget& target,
                     MessageBoxService& messages) {
  if (KeyCode < kKeyF1 || KeyCode > kKeyF12) return;
  if (state.KeyboardKind == 1 && KeyCode > kKeyF10) return;
  const std::string t = Trim(state.FuncKey[KeyCode - kKeyF1]);
  if (t.empty()) return;  // unbound: the focused control gets the key
  if (!platform::EntryIsPathSpec(t)) {
    target.SetPatternBox(t);
    target.PatternBoxEnter();
  } else if (const JumpOutcome outcome = target.GoToPathSpecKey(t);
             outcome == JumpOutcome::Failed) {
    messages.Show("ファンクションキーに割り付けられた場所に移動できません\r" + t, mb::kIconError,
                  kMessageTitle);
  }
  KeyCode = 0;
}

}  // namespace quandor
