// SPDX-License-Identifier: MIT
// The profile lookup, the settings folder and the file replacement, on real files.
#include "platform/Profile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>

#include <csignal>
#endif

#include "platform/PathSeparator.h"
#include "platform/SystemText.h"
#include "settings/IniFile.h"
#include "settings/RecordingWindow.h"
#include "support/PlatformFacts.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::TempDir;

const bool kLinux = platform::PathSeparator() == '/';

std::string ReadBytes(const std::string& path) {
  std::ifstream in(test::FromUtf8(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One lookup in the settings file of a folder.
std::string Lookup(const std::string& iniDir, const char* section, const char* key) {
  return platform::ProfileFile(iniDir).GetString(section, key);
}

// The same table runs against our own reader on Linux and against GetPrivateProfileStringA
// under Wine, so the two read hand-edited files alike.
TEST(ProfileFile, FollowsTheRulesOfTheIniForm) {
  using namespace std::string_view_literals;
  struct Case {
    const char* what;
    std::string_view file;
    const char* section;
    const char* key;
    std::string_view value;
  };
  const Case cases[] = {
      {"plain", "[File]\r\nLastPath=x\r\n", "File", "LastPath", "x"},
      {"names without regard to case", "[FILE]\r\nlastpath=x\r\n", "File", "LastPath", "x"},
      {"spaces around name and value", "[File]\r\n  LastPath  =  a b  \r\n", "File", "LastPath",
       "a b"},
      {"tab, VT, FF and Ctrl+Z around a value", "[S]\r\nA=\t\v\032a\f\t\r\n", "S", "A", "a"},
      {"value after the first =", "[File]\r\nLastPath=a=b\r\n", "File", "LastPath", "a=b"},
      {"double quotes", "[File]\r\nLastPath=\" a \"\r\n", "File", "LastPath", " a "},
      {"single quotes", "[File]\r\nLastPath='a'\r\n", "File", "LastPath", "a"},
      {"one pair of quotes only", "[S]\r\nA=\"\"x\"\"\r\n", "S", "A", "\"x\""},
      {"spaces kept inside quotes", "[S]\r\nA=\"\ta\f\" \r\n", "S", "A", "\ta\f"},
      {"a pair of quotes alone", "[S]\r\nA=\"\"\r\n", "S", "A", ""},
      {"one quote alone", "[S]\r\nA=\"\r\n", "S", "A", "\""},
      {"unmatched quotes stay", "[File]\r\nLastPath=\"a'\r\n", "File", "LastPath", "\"a'"},
      {"a NUL ends the value", "[S]\r\nA=x\0y\r\nB=2\r\n"sv, "S", "A", "x"},
      {"the line goes on after a NUL", "[S]\r\nA=x\0y\r\nB=2\r\n"sv, "S", "B", "2"},
      {"a NUL inside quotes", "[S]\r\nA=\"x\0y\"\r\n"sv, "S", "A", "\"x"},
      {"first of two keys", "[File]\r\nA=1\r\nA=2\r\n", "File", "A", "1"},
      {"first section of a name", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n[S]\r\nB=3\r\n", "S", "B", ""},
      {"key of the next section", "[S]\r\nA=1\r\n[T]\r\nB=2\r\n", "S", "B", ""},
      {"spaces inside the brackets", "[ File ]\r\nB=2\r\n", "File", "B", "2"},
      {"text after the bracket", "[File] x\r\nB=2\r\n", "File", "B", "2"},
      {"[ without ] is no section", "[S]\r\nA=1\r\n[File\r\nB=2\r\n", "S", "B", "2"},
      {"[ without ] opens nothing", "[S]\r\nA=1\r\n[File\r\nB=2\r\n", "File", "B", ""},
      {"comment", "[S]\r\n;A=1\r\nA=2\r\n", "S", "A", "2"},
      {"line of one carriage return", "[S]\r\n\r\r\n[T]\r\n\r\r\nA=1\r\n", "T", "A", "1"},
      {"line feeds alone", "[S]\nA=1\n", "S", "A", "1"},
      {"carriage returns alone", "[S]\rA=1\rB=2\r", "S", "B", "2"},
      {"a carriage return inside a line", "[S]\r\nA=1\rB=2\r\n", "S", "A", "1"},
      {"the line after it", "[S]\r\nA=1\rB=2\r\n", "S", "B", "2"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[S]\r\nA=1\r\n", "S", "A", "1"},
      {"UTF-16LE byte-order mark", "\xFF\xFE[\0S\0]\0\r\0\n\0A\0=\0x\0\r\0\n\0"sv, "S", "A", "x"},
      {"key before any section", "A=1\r\n[S]\r\n", "S", "A", ""},
      {"missing key", "[S]\r\nA=1\r\n", "S", "B", ""},
      {"missing section", "[S]\r\nA=1\r\n", "T", "A", ""},
      {"empty value", "[S]\r\nA=\r\n", "S", "A", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("Quandor.Ini", std::string(c.file));
    EXPECT_EQ(Lookup(dir.str(), c.section, c.key), c.value);
  }
  TempDir empty;
  EXPECT_EQ(Lookup(empty.str(), "S", "A"), "") << "no file";
}

// A file from a Japanese Windows machine in each form Windows reads. Line 1 in code page 932
// (3B C9 D9 ...) is not UTF-8, so the whole file is code page 932, and F3's ﾃｨ (C3 A8) stays
// ﾃｨ although those two bytes alone would be UTF-8. A file with a byte-order mark is read as
// Unicode whatever the code page.
TEST(ProfileFile, ReadsTheEncodingsOfAWindowsFile) {
  const std::string lastPath = "C:\\\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88\\*.*";  // C:\ソフト\*.*
  const std::string halfWidth = "\xEF\xBE\x83\xEF\xBD\xA8";                      // ﾃｨ
  // ソ is 83 5C: its second byte is the backslash, which must not split or change it.
  const std::string cp932 =
      "\x3B\xC9\xD9\xCA\xDE\xBD\r\n[Function Key]\r\nF3=\xC3\xA8\r\n\r\r\n[File]\r\n"
      "LastPath=C:\\\x83\x5C\x83\x74\x83\x67\\*.*\r\n";
  const std::string utf8 = ";\xEF\xBE\x89\r\n[Function Key]\r\nF3=" + halfWidth +
                           "\r\n\r\r\n[File]\r\nLastPath=" + lastPath + "\r\n";
  std::string utf16 = "\xFF\xFE";
  for (const char32_t c : std::u32string{U";ﾉ\r\n[Function Key]\r\nF3=ﾃｨ\r\n[File]\r\n"
                                         U"LastPath=C:\\ソフト\\*.*\r\n"}) {
    utf16 += static_cast<char>(c & 0xFF);
    utf16 += static_cast<char>(c >> 8);
  }
  struct Case {
    const char* what;
    std::string bytes;
    bool linuxOnly, needsCp932;
  };
  const Case cases[] = {
      {"code page 932", cp932, false, true},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + utf8, false, false},
      {"UTF-16LE with a byte-order mark", utf16, false, false},
      {"UTF-8 without a mark (Windows reads it in its code page)", utf8, true, false},
  };
  for (const Case& c : cases) {
    if (c.linuxOnly && !kLinux) continue;
    if (c.needsCp932 && !kLinux && test::AnsiCodePage() != 932) continue;
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("Quandor.Ini", c.bytes);
    EXPECT_EQ(Lookup(dir.str(), "File", "LastPath"), lastPath);
    EXPECT_EQ(Lookup(dir.str(), "Function Key", "F3"), halfWidth);
  }
}

// In a UTF-16 file the lone surrogates U+DC80 to U+DCFF stand for the bytes of a Linux name
// that is not UTF-8, and give them back there (any other unpaired surrogate gives U+FFFD). On
// Windows a name may hold lone surrogates of its own: each comes back as it is, in the three
// bytes that generalized UTF-8 gives its value.
TEST(ProfileFile, ReadsLoneSurrogatesOfAUtf16File) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::u16string value;
    std::string onLinux, onWindows;
  };
  const Case cases[] = {
      {u"a\xDC83\\\xDCFFz", "a\x83\\\xFFz", "a\xED\xB2\x83\\\xED\xB3\xBFz"},
      {u"\xD800x\xDC7F", replacement + "x" + replacement, "\xED\xA0\x80x\xED\xB1\xBF"},
      {u"\xD83D\xDE00", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // a pair stays one character
  };
  for (const Case& c : cases) {
    std::string bytes = "\xFF\xFE";
    for (const char16_t unit : u"[File]\r\nLastPath=" + c.value + u"\r\n") {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
    TempDir dir;
    dir.Write("Quandor.Ini", bytes);
    EXPECT_EQ(Lookup(dir.str(), "File", "LastPath"), kLinux ? c.onLinux : c.onWindows);
  }
}

TEST(ProfileFile, ReadsValuesLongerThanAnOldBuffer) {
  TempDir dir;
  const std::string value(5000, 'v');
  dir.Write("Quandor.Ini", "[S]\r\nA=" + value + "\r\n");
  EXPECT_EQ(Lookup(dir.str(), "S", "A"), value);
}

#ifndef _WIN32
// Only the first megabyte is read, and the line that the bound cuts is not read at all.
TEST(ProfileFile, ReadsOnlyTheFirstMegabyteOfALargerFile) {
  const std::size_t limit = platform::kProfileReadLimit;
  auto fileWith = [](std::size_t lineStart, const std::string& line) {
    std::string bytes = "[S]\r\nA=1\r\n;";
    bytes.append(lineStart - bytes.size() - 2, 'x');
    bytes += "\r\n" + line + "C=3\r\n";
    return bytes;
  };
  TempDir dir;
  dir.Write("Quandor.Ini", fileWith(limit - 5, "B=2\r\n"));  // ends right at the bound
  EXPECT_EQ(Lookup(dir.str(), "S", "A"), "1");
  EXPECT_EQ(Lookup(dir.str(), "S", "B"), "2");
  EXPECT_EQ(Lookup(dir.str(), "S", "C"), "");
  dir.Write("Quandor.Ini", fileWith(limit - 3, "B=22\r\n"));  // cut after "B=2"
  EXPECT_EQ(Lookup(dir.str(), "S", "A"), "1");
  EXPECT_EQ(Lookup(dir.str(), "S", "B"), "");
}

// The reader takes the file as it was when the reading began, whatever happens to it during
// the fourteen lookups (Windows asks the system at each lookup instead).
TEST(GetIniFile, ReadsTheFileOnceForAllFourteenLookups) {
  TempDir dir;
  dir.Write("Quandor.Ini", "[Function Key]\r\nF1=*.a\r\nF2=*.b\r\n[File]\r\nMakeLogFile=1\r\n" +
                               ("LastPath=" + dir.str() + "/*.*\r\n"));
  struct RewritingWindow : test::RecordingWindow {
    const TempDir* dir = nullptr;
    void SetFunctionLabel(int index, const std::string& caption) override {
      RecordingWindow::SetFunctionLabel(index, caption);
      if (index == 0) dir->Write("Quandor.Ini", "[Function Key]\r\nF2=*.new\r\n");
    }
  } window;
  window.dir = &dir;
  SharedState state;
  state.IniDir = dir.str();
  EXPECT_TRUE(GetIniFile(state, window));
  EXPECT_EQ(state.FuncKey[1], "*.b");
  EXPECT_TRUE(window.logFile);
  EXPECT_EQ(window.moves, std::vector<std::string>{"spec:" + dir.str() + "/*.*"});
}
#endif

#ifndef _WIN32
// Sets or unsets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~ScopedEnv() {
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(GetWinDir, IsTheUsersConfigurationFolderAndIsNotCreated) {
  TempDir dir;
  const std::string config = dir.str() + "/cfg";
  const std::string configSlash = config + "/";
  const std::string home = dir.str() + "/home";
  struct Case {
    const char* xdg;
    const char* home;
    std::string result;
  };
  const Case cases[] = {
      {config.c_str(), home.c_str(), config + "/Quandor"},
      {configSlash.c_str(), home.c_str(), config + "/Quandor"},
      {nullptr, home.c_str(), home + "/.config/Quandor"},
      {"", home.c_str(), home + "/.config/Quandor"},
      {"relative", home.c_str(), home + "/.config/Quandor"},
      {nullptr, "/", "/.config/Quandor"},
      {nullptr, "//", "/.config/Quandor"},
      {nullptr, nullptr, ""},
      {nullptr, "", ""},
  };
  for (const Case& c : cases) {
    ScopedEnv xdg("XDG_CONFIG_HOME", c.xdg);
    ScopedEnv h("HOME", c.home);
    EXPECT_EQ(GetWinDir(), c.result)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(LoadSettings, AnEmptySettingsFolderIsNeitherReadNorWrittenOnLinux) {
  TempDir dir;
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  SharedState state;
  test::RecordingWindow window;
  window.folder = dir.str();
  test::ScriptedMessageBox messages;
  LoadSettings(state, window, messages);
  PutIniFile(state, window, messages);
  std::filesystem::current_path(previous);
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(window.moves.empty());
}

// A write that fails half way (as on a full disk) keeps the old file byte for byte.
TEST(PutIniFile, AFailedWriteKeepsTheOldFile) {
  TempDir dir;
  const std::string old = "[File]\r\nMakeLogFile=1\r\nLastPath=/old/*.*\r\n";
  const std::string path = dir.Write("Quandor.Ini", old);
  SharedState state;
  state.IniDir = dir.str();
  state.FuncKey[0] = std::string(4000, 'k');
  test::RecordingWindow window;
  window.folder = dir.str();
  test::ScriptedMessageBox messages;

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  PutIniFile(state, window, messages);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_EQ(ReadBytes(path), old);
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_TRUE(messages.shown[0].text.ends_with("\r" + platform::ErrorText(EFBIG)))
      << messages.shown[0];
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1u) << "the temporary file is removed";
}

// A settings file kept elsewhere through a link stays a link, and keeps its permissions.
TEST(PutIniFile, ReplacesALinkedFileWhereItLiesAndKeepsItsPermissions) {
  TempDir dir;
  const std::string real = dir.Write("dotfiles/Quandor.Ini", "old");
  std::filesystem::permissions(test::FromUtf8(real), std::filesystem::perms::owner_read |
                                                         std::filesystem::perms::owner_write);
  std::filesystem::create_directory(dir.path() / "config");
  std::filesystem::create_symlink(test::FromUtf8(real), dir.path() / "config" / "Quandor.Ini");
  SharedState state;
  state.IniDir = dir.str() + "/config";
  test::RecordingWindow window;
  window.folder = dir.str();
  test::ScriptedMessageBox messages;
  PutIniFile(state, window, messages);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "config" / "Quandor.Ini"));
  EXPECT_TRUE(ReadBytes(real).starts_with(";"));
  EXPECT_EQ(std::filesystem::status(test::FromUtf8(real)).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}
#else
TEST(GetWinDir, IsTheWindowsDirectoryTrimmed) {
  const std::string dir = GetWinDir();
  ASSERT_FALSE(dir.empty());
  EXPECT_NE(dir.back(), ' ');
  EXPECT_EQ(dir.find('\0'), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(test::FromUtf8(dir))) << dir;
  EXPECT_EQ(platform::SettingsFilePath(dir), dir + "\\Quandor.Ini");
  EXPECT_EQ(platform::SettingsFilePath(""), "\\Quandor.Ini");
}

TEST(SettingsFileExists, PassesOverAHiddenOrSystemFile) {
  for (const DWORD mark : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM}) {
    TempDir dir;
    const std::string path = dir.Write("Quandor.Ini", "[File]\r\n");
    ASSERT_TRUE(::SetFileAttributesW(test::FromUtf8(path).c_str(), mark));
    EXPECT_FALSE(SettingsFileExists(dir.str())) << "attribute " << mark;
  }
}

// A file that another program holds open cannot be replaced; the old one stays byte for byte.
TEST(PutIniFile, AFailedReplaceKeepsTheOldFile) {
  TempDir dir;
  const std::string old = "[File]\r\nMakeLogFile=1\r\n";
  const std::string path = dir.Write("Quandor.Ini", old);
  SharedState state;
  state.IniDir = dir.str();
  test::RecordingWindow window;
  window.folder = dir.str();
  test::ScriptedMessageBox messages;
  const HANDLE holder = ::CreateFileW(test::FromUtf8(path).c_str(), GENERIC_READ, FILE_SHARE_READ,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  PutIniFile(state, window, messages);
  ::CloseHandle(holder);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(messages.shown.size(), 1u);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.path())) ++entries;
  EXPECT_EQ(entries, 1u) << "the temporary file is removed";
}
#endif

}  // namespace
}  // namespace quandor
