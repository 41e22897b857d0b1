// SPDX-License-Identifier: MIT
#include "functionkeys/KeyAssignment.h"

#include "common/FuncKeyNames.h"
#include "common/TextRules.h"
#include "platform/PathSeparator.h"

namespace quandor {

std::string AssignDataFor(int index, const std::string& folder, const std::string& pattern) {
  if (index != 0) return Trim(pattern);
  const std::string trimmedFolder = Trim(folder);
  const char separator = platform::PathSeparator();
  const bool endsInSeparator = !trimmedFolder.empty() && trimmedFolder.back() == separator;
  return trimmedFolder + (endsInSeparator ? "" : std::string(1, separator)) + Trim(pattern);
}

std::string AssignKindCaption(int assignKind) {
  return assignKind == 0 ? " ドライブ＋フォルダ＋ファイル名" : " ファイル名";
}

void AssignKeyDown(int KeyCode, SharedState& state, AssignmentLabels& labels,
                   MessageBoxService& messages) {
  if (KeyCode < kKeyF1 || KeyCode > kKeyF12) return;
  if (state.KeyboardKind == 1 && KeyCode > kKeyF10) return;
  const int index = KeyCode - kKeyF1;
  const std::string name = KeyName(state.KeyboardKind, KeyCode);
  const bool bound = !state.FuncKey[index].empty();
  const int answer =
      bound ? messages.Show(name + " ｷｰに上書きします\rよろしいですか？",
                            mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2, kMessageTitle)
            : messages.Show(name + " ｷｰに割り付けます\rよろしいですか？",
                            mb::kYesNo | mb::kIconQuestion, kMessageTitle);
  if (answer != mb::kAnswerYes) {
    messages.Show("割り付けは中断されました", mb::kIconInformation, kMessageTitle);
    return;
  }
  state.FuncKey[index] = Trim(state.AssignData);
  messages.Show(name + " ｷｰに割り付けました", mb::kIconInformation, kMessageTitle);
  // Shown as bound even when the data is empty, until the labels are next filled.
  labels.SetDialogLabel(index, " " + state.FuncKey[index]);
  labels.SetMainLabel(index, " " + state.FuncKey[index]);
}

}  // namespace quandor
