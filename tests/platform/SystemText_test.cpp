// SPDX-License-Identifier: MIT
#include "platform/SystemText.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/FileTimes.h"
#include "support/PlatformFacts.h"
#include "support/TempDir.h"

#ifdef _WIN32
constexpr int kFileNotFound = 2;   // ERROR_FILE_NOT_FOUND
constexpr int kFolderRefused = 5;  // ERROR_ACCESS_DENIED: a folder cannot be opened for writing
constexpr const char* kFolderWord = "access";
#else
#include <cerrno>
constexpr int kFileNotFound = ENOENT;
constexpr int kFolderRefused = EISDIR;
// Must be in lower case, because the message is lowered before this word is looked for.
constexpr const char* kFolderWord = "directory";
#endif

namespace quandor {
namespace {

// Twelve half-width characters follow the semicolon, the voicing marks counting as characters of
// their own. That makes twelve single bytes in code page 932 and twelve question marks in 1252.
const char kInstallLine[] = ";ﾉﾙﾊﾞｽﾌﾟﾛｸﾞﾗﾑ InitializeFile";

TEST(AnsiCodePage, IsTheOneThisRunAskedFor) {
  const char* expected = std::getenv("QUANDOR_EXPECT_ACP");
  if (!expected) GTEST_SKIP() << "QUANDOR_EXPECT_ACP is not set: this run fixes no code page";
  EXPECT_EQ(test::AnsiCodePage(), static_cast<unsigned>(std::atoi(expected)));
}

// One conversion: UTF-8 text, the bytes expected in the code page, and whether every character had
// a place there. Where exact is false, the bytes hold '?' for each missing character.
struct AnsiCase {
  std::string text;
  std::string bytes;
  bool exact;
};

// An empty result means that nothing is expected for this code page, and the caller then skips the
// test instead of passing it unchecked.
std::vector<AnsiCase> CasesFor(unsigned codePage) {
  switch (codePage) {
    case 932:  // Shift_JIS: half-width katakana in one byte, kanji in two
      return {
          {kInstallLine,
           "\x3B\xC9\xD9\xCA\xDE\xBD\xCC\xDF\xDB\xB8\xDE\xD7\xD1\x20\x49\x6E\x69\x74\x69\x61\x6C"
           "\x69\x7A\x65\x46\x69\x6C\x65",
           true},
          {"設定開始", "\x90\xDD\x92\xE8\x8A\x4A\x8E\x6E", true},
          {"ソ表", "\x83\x5C\x95\x5C", true},  // second bytes that look like a backslash
          {"a한b", "a?b", false},
          {"café", "caf?", false},
      };
    case 1252:
      return {
          {"café", "caf\xE9", true},
          {kInstallLine,
           std::string(";????????????"
                       " InitializeFile"),
           false},
      };
    case 65001:  // Linux: the system's encoding is UTF-8 itself
      return {
          {kInstallLine, kInstallLine, true},
          {"a한b", "a한b", true},
      };
    default:
      return {};
  }
}

TEST(ToAnsi, GivesTheCodePagesBytesAndTellsWhenACharacterIsMissing) {
  const unsigned codePage = test::AnsiCodePage();
  const std::vector<AnsiCase> cases = CasesFor(codePage);
  if (cases.empty()) GTEST_SKIP() << "no expectations for code page " << codePage;
  for (const AnsiCase& c : cases) {
    // Starts as the opposite of the expected answer, so a ToAnsi that leaves the flag untouched
    // fails the check below.
    bool exact = !c.exact;
    EXPECT_EQ(platform::ToAnsi(c.text, &exact), c.bytes) << codePage << ": " << c.text;
    EXPECT_EQ(exact, c.exact) << codePage << ": " << c.text;
    // Only an exact conversion can be turned back: "a?b" no longer tells which character the
    // question mark replaced.
    if (c.exact) {
      EXPECT_EQ(platform::FromAnsi(c.bytes), c.text) << codePage;
    }
  }
  EXPECT_EQ(platform::ToAnsi(""), "");
  EXPECT_EQ(platform::FromAnsi(""), "");
}

// Wine and Windows word their texts differently, so a text is checked for what it is about.
TEST(ErrorText, NamesTheFailureOfItsNumber) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder");
  struct Case {
    std::string path;
    int number;
    const char* english;
    const char* japanese;
  };
  const Case cases[] = {
      {dir.str() + "/missing.txt", kFileNotFound, "file", "ファイル"},
      {dir.str() + "/folder", kFolderRefused, kFolderWord, "アクセス"},
  };
  // Filled in the order of the cases, so the two messages can be compared after the loop.
  std::vector<std::string> texts;
  for (const Case& c : cases) {
    EXPECT_EQ(platform::OpenFileForStamp(c.path), platform::kInvalidHandle);
    // The number is read straight after the failed open, before another system call can replace
    // it.
    ASSERT_EQ(platform::LastErrorNumber(), c.number) << c.path;
    const std::string text = platform::ErrorText(c.number);
    ASSERT_FALSE(text.empty()) << c.number;
    // Windows ends its own system messages with a line break, which must not reach the returned
    // text.
    const char last = text.back();
    EXPECT_TRUE(last != '\r' && last != '\n' && last != ' ') << "[" << text << "]";
    std::string lower = text;
    // The cast matters because the bytes of a Japanese message can be negative as char, and
    // tolower is undefined for such values.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // In a language other than these two the wording goes unchecked; the text must still be
    // non-empty, end cleanly and differ from the other one.
    const std::string language = test::UiLanguage();
    if (language == "en") {
      EXPECT_NE(lower.find(c.english), std::string::npos) << text;
    } else if (language == "ja") {
      EXPECT_NE(text.find(c.japanese), std::string::npos) << text;
    }
    texts.push_back(text);
  }
  // Catches one general message given for every number. Both entries exist here, since a failed
  // ASSERT in the loop leaves the test.
  EXPECT_NE(texts[0], texts[1]);
}

// The user may have chosen other separators, so in an unlisted locale they need only be non-empty.
TEST(RegionalSeparators, AreTheUsersOwn) {
  const platform::Separators s = platform::RegionalSeparators();
  EXPECT_FALSE(s.thousands.empty());
  EXPECT_FALSE(s.date.empty());
  EXPECT_FALSE(s.time.empty());
  const std::string locale = test::UserLocaleName();
  // Linux takes the Japanese separators; ja-JP and en-US agree on them.
  if (locale.empty() || locale == "ja-JP" || locale == "en-US") {
    EXPECT_EQ(s.thousands, ",");
    EXPECT_EQ(s.date, "/");
    EXPECT_EQ(s.time, ":");
  }
}

}  // namespace
}  // namespace quandor
