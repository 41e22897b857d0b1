#pragma once
// SPDX-License-Identifier: MIT
// A local calendar date and time (proleptic Gregorian), whole seconds, no zone attached.
#include <cstdint>

namespace quandor {

struct StampDate {
  int year = 1601;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const StampDate&, const StampDate&) = default;
};

// Days since 1970-01-01 of a valid calendar date (negative before it).
long long DaysFromCivil(int year, int month, int day);
// The calendar date of a day count since 1970-01-01.
void CivilFromDays(long long days, int& year, int& month, int& day);
// 0 for Sunday up to 6 for Saturday.
int DayOfWeek(int year, int month, int day);

// Seconds since 1970-01-01 00:00:00 of the date-time's fields read as they stand.
long long SecondsFromStamp(const StampDate& d);
StampDate StampFromSeconds(long long seconds);

}  // namespace quandor
