// SPDX-License-Identifier: MIT
#include "stamping/ComposeStampDate.h"

#include <cstdio>

#include "common/TextRules.h"

namespace quandor {
namespace {

const long long kEarliest = SecondsFromStamp({1601, 1, 1, 0, 0, 0});
const long long kLatest = SecondsFromStamp({9999, 12, 31, 23, 59, 59});

bool InRange(long long seconds) { return seconds >= kEarliest && seconds <= kLatest; }

long long FloorDiv(long long a, long long b) {
  long long q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

}  // namespace

std::optional<StampDate> ComposeStampDate(const DateBoxTexts& boxes) {
  const auto year = ParseWhole16(boxes.year);
  const auto month = ParseWhole16(boxes.month);
  const auto day = ParseWhole16(boxes.day);
  if (!year || !month || !day) return std::nullopt;

  // The date part: the month carries into the year, the day counts from the first.
  const long long monthIndex = static_cast<long long>(*year) * 12 + (*month - 1);
  const int carriedYear = static_cast<int>(FloorDiv(monthIndex, 12));
  const int carriedMonth = static_cast<int>(monthIndex - FloorDiv(monthIndex, 12) * 12) + 1;
  const long long dateDays = DaysFromCivil(carriedYear, carriedMonth, 1) + (*day - 1);
  const long long dateSeconds = dateDays * 86400LL;
  if (!InRange(dateSeconds)) return std::nullopt;

  const auto hour = ParseWhole16(boxes.hour);
  const auto minute = ParseWhole16(boxes.minute);
  const auto second = ParseWhole16(boxes.second);
  if (!hour || !minute || !second) return std::nullopt;
  const long long timeSeconds = *hour * 3600LL + *minute * 60LL + *second;

  const long long stampSeconds = dateSeconds + timeSeconds;
  if (!InRange(stampSeconds)) return std::nullopt;
  const StampDate stamp = StampFromSeconds(stampSeconds);
  if (stamp.month != *month) return std::nullopt;
  return stamp;
}

std::string FormatStampDate(const StampDate& d, const std::string& dateSeparator,
                            const std::string& timeSeparator) {
  char y[8], mo[4], da[4], h[4], mi[4], s[4];
  std::snprintf(y, sizeof y, "%04d", d.year);
  std::snprintf(mo, sizeof mo, "%02d", d.month);
  std::snprintf(da, sizeof da, "%02d", d.day);
  std::snprintf(h, sizeof h, "%02d", d.hour);
  std::snprintf(mi, sizeof mi, "%02d", d.minute);
  std::snprintf(s, sizeof s, "%02d", d.second);
  return std::string(y) + dateSeparator + mo + dateSeparator + da + " " + h + timeSeparator + mi +
         timeSeparator + s;
}

}  // namespace quandor
