// SPDX-License-Identifier: MIT
#include "stamping/ComposeStampDate.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

struct ComposeCase {
  const char* what;
  DateBoxTexts boxes;
  std::optional<StampDate> expected;
};

TEST(ComposeStampDate, CarriesAndRefusesAsTheBoxesSay) {
  const std::optional<StampDate> refused;
  const ComposeCase cases[] = {
      {"plain box texts", {"2000", " 2", " 3", " 9", "05", "07"}, StampDate{2000, 2, 3, 9, 5, 7}},
      {"29 Feb in a leap year", {"2000", " 2", "29", " 0", "00", "00"}, StampDate{2000, 2, 29}},
      {"29 Feb 1999 moves to March", {"1999", " 2", "29", " 0", "00", "00"}, refused},
      {"month 13", {"2000", "13", " 1", " 0", "00", "00"}, refused},
      {"month 0", {"2000", " 0", " 1", " 0", "00", "00"}, refused},
      {"day 0", {"2000", " 3", " 0", " 0", "00", "00"}, refused},
      {"day 32", {"2000", " 1", "32", " 0", "00", "00"}, refused},
      {"31 in a 30-day month", {"2000", " 4", "31", " 0", "00", "00"}, refused},
      {"hour 24 on 30 Jan", {"2000", " 1", "30", "24", "00", "00"}, StampDate{2000, 1, 31}},
      {"hour 24 on 31 Jan", {"2000", " 1", "31", "24", "00", "00"}, refused},
      {"minute 60", {"2000", " 5", "10", "10", "60", "00"}, StampDate{2000, 5, 10, 11, 0, 0}},
      {"hour -1 on the 2nd",
       {"2000", " 5", " 2", "-1", "00", "00"},
       StampDate{2000, 5, 1, 23, 0, 0}},
      {"hour -1 on the 1st", {"2000", " 5", " 1", "-1", "00", "00"}, refused},
      {"seconds carry", {"2000", " 5", " 1", " 0", "00", "3599"}, StampDate{2000, 5, 1, 0, 59, 59}},
      {"full-width digits",
       {"２０００", "１２", "３１", "２３", "５９", "５９"},
       StampDate{2000, 12, 31, 23, 59, 59}},
      {"spaces around",
       {" 2000 ", " 7 ",
        "\xE3\x80\x80"
        "4",
        " 1", " 2 ", "3"},
       StampDate{2000, 7, 4, 1, 2, 3}},
      {"empty year", {"", " 1", " 1", " 0", "00", "00"}, refused},
      {"letters in the day", {"2000", " 1", "ab", " 0", "00", "00"}, refused},
      {"fraction in the hour", {"2000", " 1", " 1", "1.5", "00", "00"}, refused},
      {"minute out of range", {"2000", " 1", " 1", " 0", "40000", "00"}, refused},
      {"year taken as written", {"99", " 1", " 1", " 0", "00", "00"}, refused},
      {"first moment of 1601", {"1601", " 1", " 1", " 0", "00", "00"}, StampDate{1601, 1, 1}},
      {"before 1601", {"1601", " 1", " 1", " 0", "00", "-1"}, refused},
      {"last moment of 9999",
       {"9999", "12", "31", "23", "59", "59"},
       StampDate{9999, 12, 31, 23, 59, 59}},
      {"after 9999", {"9999", "12", "31", "23", "59", "60"}, refused},
      {"date part after 9999 pulled back by the time",
       {"10000", " 1", " 1", "-1", "00", "00"},
       refused},
  };
  for (const ComposeCase& c : cases) {
    EXPECT_EQ(ComposeStampDate(c.boxes), c.expected) << c.what;
  }
}

TEST(FormatStampDate, WritesTwoDigitFieldsWithTheGivenSeparators) {
  EXPECT_EQ(FormatStampDate({2000, 1, 31, 0, 0, 0}, "/", ":"), "2000/01/31 00:00:00");
  EXPECT_EQ(FormatStampDate({1999, 12, 5, 9, 7, 3}, "-", "."), "1999-12-05 09.07.03");
}

}  // namespace
}  // namespace quandor
