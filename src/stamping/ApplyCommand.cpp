// SPDX-License-Identifier: MIT
#include "stamping/ApplyCommand.h"

#include "common/TextRules.h"
#include "platform/FileTimes.h"
#include "platform/PathSeparator.h"
#include "platform/SystemText.h"
#include "stamping/SetFileStamp.h"

namespace quandor {

void RunApplyCommand(ApplyTarget& target, MessageBoxService& messages) {
  const std::int16_t count = target.ChosenCount();
  if (count == 0) {
    messages.Show("ファイルが選択されていません", mb::kIconInformation, kMessageTitle);
    return;
  }

  // The one date-time is turned into file times once for the whole run. A date that has none
  // (before 1601 in UTC) is as wrong as one that leaves its month.
  const auto stamp = ComposeStampDate(target.DateBoxes());
  const auto times = stamp ? ToStampTimes(*stamp, *stamp, *stamp) : std::nullopt;
  if (!times) {
    messages.Show("日付の指定が不正です", mb::kIconError, kMessageTitle);
    target.FocusYearBox();
    return;
  }

  const platform::Separators separators = platform::RegionalSeparators();
  const std::string question =
      "選択された " + GroupThousands(count, separators.thousands) + " 個のファイルの日付を\r" +
      FormatStampDate(*stamp, separators.date, separators.time) + " に変更します\rよろしいですか？";
  if (messages.Show(question, mb::kYesNo | mb::kIconQuestion | mb::kDefaultButton2,
                    kMessageTitle) != mb::kAnswerYes) {
    messages.Show("処理は中断されました", mb::kIconInformation, kMessageTitle);
    return;
  }

  // What the first file on a volume shows about the volume, and the folder of a row of files,
  // serve this command's later files, and no later command.
  platform::StampRun run;
  std::string trimmed;
  for (std::int16_t i = 0; i < count; ++i) {
    const std::string& entry = target.ChosenEntry(i);
    // The entry is its own path unless the platform trims it: no copy then.
    const std::string_view used = platform::ChosenEntryPath(entry);
    const bool same = used.size() == entry.size();
    if (!same) trimmed.assign(used);
    const std::string& path = same ? entry : trimmed;
    if (!SetChosenFileStamp(run, path, target.ChosenEntryOrigin(i), *times)) {
      messages.Show(path + " の日付の設定に失敗しました", mb::kIconError, kMessageTitle);
      return;
    }
  }

  messages.Show(std::to_string(count) + " 個のファイルの日付を変更しました", mb::kIconInformation,
                kMessageTitle);
  target.RemoveAllChosen();
}

}  // namespace quandor
