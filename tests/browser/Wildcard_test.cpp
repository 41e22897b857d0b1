// SPDX-License-Identifier: MIT
#include "browser/Wildcard.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "browser/NameOrder.h"

namespace quandor {
namespace {

struct WildcardCase {
  const char* pattern;
  const char* name;
  bool matches;
};

template <std::size_t N>
void ExpectCases(const WildcardCase (&cases)[N]) {
  for (const auto& c : cases) {
    EXPECT_EQ(FilePattern(c.pattern).Matches(c.name), c.matches)
        << "pattern \"" << c.pattern << "\" name \"" << c.name << "\"";
  }
}

TEST(FilePatternTest, MatchesAsWindowsDoesWithoutRegardToCase) {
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
  ExpectCases(cases);
}

// A final ".*" may stand for nothing, also after a dot of the name; a final "." matches a
// name's last dot or its end, a "*" right before it never taking in the name's last dot.
// Linux names may end in dots.
TEST(FilePatternTest, FinalDotsMatchTheEndOfANameAsOnWindows) {
  const WildcardCase cases[] = {
      {"a.b.*", "a.b", true},
      {"*.txt.*", "x.txt", true},
      {"*x.*", "a.bx", true},
      {"a.b.*", "a.bc", false},
      {"a.b.", "a.b", true},
      {"a.*.", "a.b", true},
      {"a*.", "a.b", false},
      {"a.", "a.", true},
      {"*.", "x.", true},
      {"*.", "x.y.", true},
      {"*.", "x.y", false},
      {"?.", "ab", false},
  };
  ExpectCases(cases);
}

// Every dot right before a star may stand for the end of the name too, as in Windows' own
// matcher, wherever only stars and such dots follow it; "?" is always one character.
TEST(FilePatternTest, EveryDotBeforeAStarMayStandForTheEnd) {
  const WildcardCase cases[] = {
      {"*.*.*", "nodot", true},
      {"*.*.*", "a.b", true},
      {"*.*.*", "a.b.c", true},
      {"*.*.*", "a.b.c.d", true},
      {"*.*.*", ".x", true},
      {"*.*.", "nodot", true},
      {"*.*.", "a.b", true},
      {"nodot.*.*", "nodot", true},
      {"nodot.*.*", "NODOT.x", true},
      {"nodot.*.*", "nodot.x.y", true},
      {"nodot.*.*", "nodotx", false},
      {"nodot.*.*", "nodo", false},
      {"x*.*.*", "x", true},
      {"x*.*.*", "xy.z", true},
      {"x*.*.*", "y.z", false},
      {"a..*", "a.", true},
      {"a..*", "a", false},
      // A dot followed by more than stars must be a dot.
      {"a.*.txt", "a.b.txt", true},
      {"a.*.txt", "a.txt", false},
      {"a.?.*", "a.b", true},
      {"a.?.*", "a", false},
      {"?.*.*", "a", true},
      {"?.*.*", "ab", false},
      {"???.*.*", "ab", false},
      {"*.?", "a", false},
      {"a.?*", "a", false},
  };
  ExpectCases(cases);
  EXPECT_TRUE(FilePattern("*.*.*").MatchesAll());
  EXPECT_FALSE(FilePattern("*.*.txt").MatchesAll());
}

// Windows' matcher as it is written down: each dot right before a star or at the end is a
// dot or the end of the name, each star right before such a dot stops before the name's last
// dot, "?" one character. One character per byte, ASCII only.
bool WindowsMatch(std::string_view pattern, std::string_view name) {
  const auto endDot = [&](std::size_t i) {
    return pattern[i] == '.' && (i + 1 == pattern.size() || pattern[i + 1] == '*');
  };
  const std::size_t lastDot = name.rfind('.');
  const auto match = [&](auto& self, std::size_t p, std::size_t n) -> bool {
    if (p == pattern.size()) return n == name.size();
    if (pattern[p] == '*') {
      const bool stopsAtLastDot = p + 1 < pattern.size() && endDot(p + 1);
      for (std::size_t k = n; k <= name.size(); ++k) {
        if (stopsAtLastDot && lastDot != std::string_view::npos && n <= lastDot && k > lastDot) {
          break;
        }
        if (self(self, p + 1, k)) return true;
      }
      return false;
    }
    if (endDot(p) && n == name.size()) return self(self, p + 1, n);
    if (n == name.size()) return false;
    const bool same = pattern[p] == '?' || std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                               std::tolower(static_cast<unsigned char>(name[n]));
    return same && self(self, p + 1, n + 1);
  };
  return match(match, 0, 0);
}

// Every text of up to `length` characters from `alphabet`.
std::vector<std::string> AllTexts(std::string_view alphabet, std::size_t length) {
  std::vector<std::string> texts{""};
  for (std::size_t from = 0; from < texts.size(); ++from) {
    if (texts[from].size() == length) continue;
    for (const char c : alphabet) texts.push_back(texts[from] + c);
  }
  return texts;
}

TEST(FilePatternTest, MatchesAsWindowsMatcherForEveryShortPattern) {
  const std::vector<std::string> names = AllTexts("aB.", 5);
  int differences = 0;
  for (const std::string& text : AllTexts("A.*?", 5)) {
    if (text.empty()) continue;
    const FilePattern pattern(text);
    for (const std::string& name : names) {
      if (name.empty()) continue;
      const bool expected = WindowsMatch(text, name);
      if (pattern.Matches(name) == expected && (!pattern.MatchesAll() || expected)) continue;
      if (++differences <= 20) {
        ADD_FAILURE() << "pattern \"" << text << "\" name \"" << name << "\" should "
                      << (expected ? "" : "not ") << "match";
      }
    }
  }
  EXPECT_EQ(differences, 0);
}

// A name whose bytes decide at once (an ASCII ending for "*.txt", an ASCII name) matches as
// its folded key does, whatever characters the rest of it holds.
TEST(FilePatternTest, NamesDecidedByTheirBytesMatchAsTheirKeys) {
  const char* namePieces[] = {"a", "B", ".", "\xC3\xA9", "\xC3\x89", "\xFF", "\xC4\xB1", "i"};
  const char* patternPieces[] = {"*", "A", ".", "?", "\xC3\x89", "I"};
  std::vector<std::string> names{""};
  for (std::size_t from = 0; names.size() < 580; ++from) {
    for (const char* piece : namePieces) names.push_back(names[from] + piece);
  }
  std::vector<std::string> patterns{""};
  for (std::size_t from = 0; patterns.size() < 400; ++from) {
    for (const char* piece : patternPieces) patterns.push_back(patterns[from] + piece);
  }
  int differences = 0;
  for (const std::string& text : patterns) {
    const FilePattern pattern(text);
    for (const std::string& name : names) {
      if (pattern.Matches(name) == pattern.MatchesKey(NameKey(name))) continue;
      if (++differences <= 20)
        ADD_FAILURE() << "pattern \"" << text << "\" name \"" << name << "\"";
    }
  }
  EXPECT_EQ(differences, 0);
}

TEST(FilePatternTest, WildcardsMatchEveryCharacterAndBrokenBytesStayBytes) {
  const WildcardCase cases[] = {
      // "*" and "?" in a name are characters like any other.
      {"*.txt", "*x.txt", true},
      {"*.*", "**", true},
      {"*", "*", true},
      {"?", "*", true},
      {"?", "?", true},
      {"a?c", "a*c", true},
      {"*?", "?", true},
      {"*b", "*?b", true},
      {"?.txt", "??.txt", false},
      // C0 AA is an overlong "*": two bytes that are no character, never a wildcard.
      {"\xC0\xAA", "abc", false},
      {"\xC0\xAA", "\xC0\xAA", true},
      {"\xC0\xAA.txt", "a.txt", false},
      {"a\xC0\xAA", "a*", false},
      {"*", "\xC0\xAA", true},
      {"??", "\xC0\xAA", true},
      {"?", "\xC0\xAA", false},
      // E0 80 AE is an overlong ".", ED B2 80 an encoded surrogate: bytes, not characters.
      {"*.", "a\xE0\x80\xAE", true},
      {"a.*", "a\xE0\x80\xAE", false},
      {"???", "\xED\xB2\x80", true},
      {"\xED\xB2\x80", "\x80", false},
      {"a?c", "a\xE3\x81"
              "c",
       false},  // a truncated sequence is two bytes
      {"a??c", "a\xE3\x81"
               "c",
       true},
  };
  ExpectCases(cases);
}

// Capital and small forms of one letter, from scripts beyond Latin and basic Greek and
// Cyrillic; each pair matches both ways.
TEST(FilePatternTest, CaseBlindForEveryScript) {
  struct Pair {
    const char* capital;
    const char* small;
  };
  const Pair pairs[] = {
      {"\xCE\x86", "\xCE\xAC"},                  // Greek alpha with tonos
      {"\xCE\x8F", "\xCF\x8E"},                  // Greek omega with tonos
      {"\xE1\xBA\xA0", "\xE1\xBA\xA1"},          // Vietnamese a with dot below
      {"\xC6\xAF", "\xC6\xB0"},                  // Vietnamese u with horn
      {"\xD2\x90", "\xD2\x91"},                  // Ukrainian ghe with upturn
      {"\xD4\xB1", "\xD5\xA1"},                  // Armenian ayb
      {"\xE1\x82\xA0", "\xE2\xB4\x80"},          // Georgian an (Asomtavruli, Nuskhuri)
      {"\xE2\x85\xAB", "\xE2\x85\xBB"},          // Roman numeral twelve
      {"\xE2\x92\xB6", "\xE2\x93\x90"},          // circled a
      {"\xC7\x84", "\xC7\x86"},                  // Latin dz with caron
      {"\xC8\xA0", "\xC6\x9E"},                  // Latin n with long right leg
      {"\xE1\x8E\xA0", "\xEA\xAD\xB0"},          // Cherokee a
      {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"},  // Deseret long i, beyond 16 bits
  };
  for (const Pair& p : pairs) {
    const std::string capital = p.capital;
    const std::string small = p.small;
    EXPECT_TRUE(FilePattern(small + "*").Matches(capital + "rest.txt")) << capital;
    EXPECT_TRUE(FilePattern(capital + "*").Matches(small + "rest.txt")) << small;
    EXPECT_TRUE(FilePattern("x" + small + "?.txt").Matches("X" + capital + "1.TXT")) << small;
    EXPECT_FALSE(FilePattern(small + "*").Matches("a" + capital)) << small;
  }
  // "ά*" lists "Άρθρο.txt".
  EXPECT_TRUE(FilePattern("\xCE\xAC*").Matches("\xCE\x86\xCF\x81\xCE\xB8\xCF\x81\xCE\xBF.txt"));
  // Final sigma, the micro sign, dotless i and long s have no capital of their own on
  // Windows: "ΕΛΛΗΝΙΚΌΣ*" does not list "Ελληνικός.txt" (nor, for its tonos, "ΕΛΛΗΝΙΚΟΣ*"),
  // "ΕΛΛΗΝΙΚΌς*" does.
  const WildcardCase secondForms[] = {
      {"\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x9F\xCE\xA3*",
       "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x82.txt", false},
      {"\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x8C\xCE\xA3*",
       "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x82.txt", false},
      {"\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x8C\xCF\x82*",
       "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x82.txt", true},
      {"\xCE\xB5\xCE\xBB\xCE\xBB\xCE\xB7\xCE\xBD\xCE\xB9\xCE\xBA\xCF\x8C\xCF\x83*",
       "\xCE\x95\xCE\x9B\xCE\x9B\xCE\x97\xCE\x9D\xCE\x99\xCE\x9A\xCE\x8C\xCE\xA3.TXT", true},
      {"\xCF\x83", "\xCF\x82", false},  // sigma, final sigma
      {"\xCE\xBC", "\xC2\xB5", false},  // mu, micro sign
      {"I", "\xC4\xB1", false},         // dotless i
      {"S", "\xC5\xBF", false},         // long s
      {"\xC7\x84", "\xC7\x85", false},  // DZ with caron, its title-case form
  };
  ExpectCases(secondForms);
  // Sharp s has no one-character capital: it stays apart from "ss".
  EXPECT_FALSE(FilePattern("\xC3\x9F").Matches("ss"));
  // Hiragana a is not katakana a.
  EXPECT_FALSE(FilePattern("\xE3\x81\x82").Matches("\xE3\x82\xA2"));
}

// The shapes matched without the general matcher ("*", "*.*" and a star before plain text)
// and characters of several bytes compared byte by byte give what the general matching does.
TEST(FilePatternTest, ShortcutShapesAndLongCharactersMatchAsTheGeneralForm) {
  const WildcardCase cases[] = {
      {"*ab", "ab", true},
      {"*ab", "b", false},
      {"**.txt", "a.TXT", true},
      {"*.*;*.txt", "readme", true},
      {"*.txt;*.*", "\xC0\xAA", true},
      // Two stray bytes are not the tail of the character they would end.
      {"*\x81\x82", "\xE3\x81\x82", false},
      {"*\xE3\x81\x82", "x\xE3\x81\x82", true},
      {"a\xE3\x81\x82*", "a\xE3\x81\x84x", false},
      {"*\xE3\x81\x82?", "\xE3\x81\x82\xE3\x81\x82\xE3\x81\x84", true},
      {"*\xE3\x81\x82?", "\xE3\x81\x84\xE3\x81\x82", false},
  };
  ExpectCases(cases);
}

TEST(FilePatternTest, EmptyPatternMatchesNothing) {
  EXPECT_TRUE(FilePattern("").MatchesNothing());
  EXPECT_TRUE(FilePattern(" ; ").MatchesNothing());
  EXPECT_FALSE(FilePattern("*").MatchesNothing());
}

}  // namespace
}  // namespace quandor
