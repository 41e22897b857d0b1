// SPDX-License-Identifier: MIT
#pragma once
#include <cstdint>
#include <string>

#include "common/MessageBox.h"
#include "platform/ChosenOrigin.h"
#include "stamping/ComposeStampDate.h"

namespace quandor {

// What the apply command needs of the main window: the chosen-files list (count, entry and
// what it was when chosen by index, remove all), the six box texts and the focus of the year
// box.
class ApplyTarget {
 public:
  virtual ~ApplyTarget() = default;
  virtual std::int16_t ChosenCount() const = 0;
  virtual const std::string& ChosenEntry(std::int16_t index) const = 0;
  virtual platform::ChosenOrigin ChosenEntryOrigin(std::int16_t index) const = 0;
  virtual void RemoveAllChosen() = 0;
  virtual DateBoxTexts DateBoxes() const = 0;
  virtual void FocusYearBox() = 0;
};

// The "設定開始" command: confirm, then stamp every chosen file in list order with one local
// date-time, stopping at the first failure; after a full success the list is emptied.
void RunApplyCommand(ApplyTarget& target, MessageBoxService& messages);

}  // namespace quandor
