// SPDX-License-Identifier: MIT
#pragma once
#include <optional>
#include <string>

#include "common/StampDate.h"

namespace quandor {

// The texts of the six date and time boxes, as the user left them.
struct DateBoxTexts {
  std::string year, month, day, hour, minute, second;
};

// Composes the local date-time the boxes name. The month carries into the year, the day
// counts from the first of that month, and the time (which may be negative or longer than a
// day) moves the date. nullopt when a text is not a whole 16-bit number, when the result
// leaves 1601-01-01 00:00:00 .. 9999-12-31 23:59:59, or when the month moved away from the
// month box.
std::optional<StampDate> ComposeStampDate(const DateBoxTexts& boxes);

// "yyyy/mm/dd hh:nn:ss" with the given date and time separators.
std::string FormatStampDate(const StampDate& d, const std::string& dateSeparator,
                            const std::string& timeSeparator);

}  // namespace quandor
