/*
 * Checks a file pattern against single names through a table of pattern, name and expected answer.
 * A pattern may hold several alternatives separated by semicolons, and one match among them is
 * enough. Blanks around an alternative are dropped, and an empty alternative matches no name.
 */
#include "mainwindow/Wildcard.h"

#include <gtest/gtest.h>

namespace quandor {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(FilePatternTest, MatchesAsWindowsDoesWithoutRegardToCase) {
  // The whole name must be used up, so "a*c*e" refuses "abcdef". A final ".*" also takes a name
  // without a dot: "abc.*" matches "abc" but not "abcd". A final dot asks for a name that has
  // none, so "*." takes "readme" and refuses "read.me".
  const WildcardCase cases[] = {
      {"*", "anything.txt", true},
      {"*.txt", "a.txt", true},
      {"*.txt", "A.TXT", true},
      {"*.TXT", "a.txt", true},
      {"*.txt", "a.txt.bak", false},
      {"*.txt", "a.b.txt", true},
      {"*.txt", "txt", false},
      {"a*", "ABC", true},
      {"a*", "bac", false},
      {"*b*", "abc", true},
      {"a*c*e", "abcde", true},
      {"a*c*e", "abcdef", false},
      {"?", "a", true},
      {"?", "", false},
      {"?", "ab", false},
      {"a?c", "abc", true},
      {"a?c", "ac", false},
      {"???.txt", "abc.txt", true},
      {"???.txt", "ab.txt", false},
      {"?.txt", "\xE3\x81\x82.txt", true},  // one character of three bytes
      {"*.*", "readme", true},
      {"*.*", "a.b", true},
      {"*.*", ".profile", true},
      {"abc.*", "abc", true},
      {"abc.*", "abc.def", true},
      {"abc.*", "abcd", false},
      {"a*.*", "ab", true},
      {"*.", "readme", true},
      {"*.", "read.me", false},
      {"abc.", "ABC", true},
      {"*.txt;*.doc", "a.doc", true},
      {"*.txt;*.doc", "a.txt", true},
      {"*.txt;*.doc", "a.xls", false},
      {"  *.txt ;  *.doc  ", "a.doc", true},
      {"*.txt;", "a.txt", true},
      {"", "a.txt", false},
      {" ", "a.txt", false},
      {";", "a.txt", false},
      {"\xEF\xBC\xA1*",
       "\xEF\xBD\x81"
       "bc",
       true},                               // full-width A matches full-width a
      {"\xC3\x84*", "\xC3\xA4pfel", true},  // Latin-1 capital A umlaut
      {"\xE3\x81\x82*", "\xE3\x81\x84", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePattern(c.pattern).Matches(c.name), c.matches)
        << "pattern \"" << c.pattern << "\" name \"" << c.name << "\"";
  }
}

// " ; " splits into two blank parts, which leaves no alternative at all, the same as an empty
// pattern.
TEST(FilePatternTest, EmptyPatternMatchesNothing) {
  EXPECT_TRUE(FilePattern("").MatchesNothing());
  EXPECT_TRUE(FilePattern(" ; ").MatchesNothing());
  EXPECT_FALSE(FilePattern("*").MatchesNothing());
}

}  // namespace
}  // namespace quandor
