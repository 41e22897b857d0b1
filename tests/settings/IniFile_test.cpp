// SPDX-License-Identifier: MIT
// The settings file through its writer and reader, on real files in temporary folders.
#include "settings/IniFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <windows.h>

#include "platform/win32/Utf16.h"
#endif

#include "platform/EscapedUtf16.h"
#include "platform/Folders.h"
#include "platform/PathSeparator.h"
#include "platform/Profile.h"
#include "platform/SystemText.h"
#include "settings/RecordingWindow.h"
#include "support/Numbered.h"
#include "support/PlatformFacts.h"
#include "support/ScriptedMessageBox.h"
#include "support/TempDir.h"

namespace quandor {
namespace {

using test::RecordingWindow;
using test::ScriptedMessageBox;
using test::TempDir;

constexpr const char* kCommentUtf8 = ";ﾉﾙﾊﾞｽﾌﾟﾛｸﾞﾗﾑ InitializeFile";
// The same line in code page 932, where each half-width katakana takes one byte.
constexpr const char* kCommentCp932 =
    "\x3B\xC9\xD9\xCA\xDE\xBD\xCC\xDF\xDB\xB8\xDE\xD7\xD1 InitializeFile";
constexpr const char* kUnregistered = " 未登録";
constexpr const char* kSaveFailed = "設定ファイルを保存できませんでした";

const char kSep = platform::PathSeparator();

std::string ReadBytes(const std::string& path) {
  std::ifstream in(test::FromUtf8(path), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file's text as UTF-8, in either of the forms the writer uses: UTF-16LE after its
// byte-order mark, else the system's code page.
std::string FileText(const std::string& bytes) {
  if (!bytes.starts_with("\xFF\xFE")) return platform::FromAnsi(bytes);
  std::u16string units;
  for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
    units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                   static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return platform::FromEscapedUtf16(units);
}

// The first line as the system's code page writes it.
std::string ExpectedComment() {
  if (kSep == '/') return kCommentUtf8;
  if (platform::ToAnsi("\xEF\xBE\x89") == "\xC9") return kCommentCp932;
  return platform::ToAnsi(kCommentUtf8);
}

// A path below the folder, joined with the system's separator.
std::string Below(const std::string& folder, const std::string& name) {
  return folder + kSep + name;
}

// The root of the drive that holds the folder: "/" or "C:\".
std::string RootOf(const std::string& folder) {
  return kSep == '/' ? std::string("/") : folder.substr(0, 3);
}

// A settings file in a temporary folder, written by hand.
struct IniFixture {
  TempDir dir;
  SharedState state;
  RecordingWindow window;
  ScriptedMessageBox messages;

  IniFixture() { state.IniDir = dir.str(); }
  std::string FilePath() const { return platform::SettingsFilePath(state.IniDir); }
  void WriteFile(const std::string& bytes) const { dir.Write("Quandor.Ini", bytes); }
  std::string FileBytes() const { return ReadBytes(FilePath()); }
};

std::string FunctionKeySection(const std::string& f1 = "") {
  std::string s = "[Function Key]\r\nF1=" + f1 + "\r\n";
  for (int n = 2; n <= 12; ++n) s += test::Numbered("F", n) + "=\r\n";
  return s;
}

TEST(PutIniFile, FirstStartWritesTheEighteenLinesAndTheNextStartReadsThem) {
  IniFixture f;
  f.window.folder = f.dir.str();
  LoadSettings(f.state, f.window, f.messages);

  std::string expected = ExpectedComment() + "\r\n[Function Key]\r\n";
  for (int n = 1; n <= 12; ++n) expected += test::Numbered("F", n) + "=\r\n";
  expected += "\r\r\n[File]\r\nMakeLogFile=0\r\n";
  expected += "LastPath=" + platform::ToAnsi(Below(f.dir.str(), "*.*")) + "\r\n";
  EXPECT_EQ(f.FileBytes(), expected);
  for (const auto& label : f.window.labels) EXPECT_FALSE(label.has_value());
  EXPECT_TRUE(f.window.moves.empty());
  EXPECT_TRUE(f.messages.shown.empty());

  RecordingWindow next;
  SharedState nextState;
  nextState.IniDir = f.state.IniDir;
  LoadSettings(nextState, next, f.messages);
  for (const auto& label : next.labels) EXPECT_EQ(label, kUnregistered);
  EXPECT_FALSE(next.logFile);
  EXPECT_EQ(next.moves, std::vector<std::string>{"spec:" + Below(f.dir.str(), "*.*")});
  EXPECT_EQ(f.FileBytes(), expected) << "reading leaves the file alone";
}

TEST(PutIniFile, LastPathJoinsFolderAndTrimmedPatternWithOneSeparator) {
  TempDir dir;
  const std::string d = dir.str();
  struct Case {
    std::string folder, pattern, lastPath;
  };
  const Case cases[] = {
      {d, "*.*", Below(d, "*.*")},
      {RootOf(d), "*.*", RootOf(d) + "*.*"},  // no second separator at a root
      {d, "  *.txt  ", Below(d, "*.txt")},
      {d, std::string("SUB") + kSep + "*.txt", Below(Below(d, "SUB"), "*.txt")},
      {d, "", Below(d, "")},
  };
  for (const Case& c : cases) {
    SharedState state;
    RecordingWindow window;
    window.folder = c.folder;
    window.pattern = c.pattern;
    const std::string bytes = IniFileBytes(state, window);
    const std::string line = "\r\nLastPath=" + platform::ToAnsi(c.lastPath) + "\r\n";
    EXPECT_TRUE(bytes.ends_with(line))
        << "folder [" << c.folder << "] pattern [" << c.pattern << "]";
  }
}

TEST(GetIniFile, FindsTheFileSectionAfterTheLineOfOneCarriageReturn) {
  IniFixture f;
  f.window.logFile = true;
  f.window.folder = f.dir.str();
  PutIniFile(f.state, f.window, f.messages);
  const std::string bytes = f.FileBytes();
  EXPECT_NE(bytes.find("F12=\x0D\x0A\x0D\x0D\x0A[File]\r\n"), std::string::npos);

  RecordingWindow next;
  EXPECT_TRUE(GetIniFile(f.state, next));
  EXPECT_TRUE(next.logFile);
  EXPECT_EQ(next.moves, std::vector<std::string>{"spec:" + Below(f.dir.str(), "*.*")});
}

// Values written at a close come back exactly at the next start.
TEST(GetIniFile, ValuesRoundTripWhole) {
  TempDir probe;
  const std::string root = RootOf(probe.str());
  const std::string spec = root + "DATA" + kSep + "*.txt";
  const std::string japanese = root + "\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF" + kSep +
                               "\xE3\x82\xBD\xE3\x83\x95\xE3\x83\x88";  // データ, ソフト
  const std::string longValue = root + std::string(296, 'a') + kSep + "*.*";
  ASSERT_GT(longValue.size(), 299u);
  struct Case {
    const char* what;
    int key;  // the FuncKey index bound
    std::string value;
    std::uint8_t keyboardKind;
  };
  const Case cases[] = {
      {"path spec on F3", 2, spec, 0},
      {"Japanese folder", 4, Below(japanese, "*.*"), 0},
      {"300 bytes", 6, longValue, 0},
      {"F11 on a ten-key keyboard", 10, "*.doc", 1},
      {"F12 on a ten-key keyboard", 11, spec, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniFixture f;
    f.state.KeyboardKind = c.keyboardKind;
    f.state.FuncKey[static_cast<std::size_t>(c.key)] = c.value;
    // The browser shows the bound spec, or a drive's root for a bare pattern.
    const std::string lastPath = c.value.find(kSep) != std::string::npos ? c.value : root + "*.*";
    const std::size_t cut = lastPath.rfind(kSep);
    f.window.folder = lastPath.substr(0, cut == 0 || lastPath[cut - 1] == ':' ? cut + 1 : cut);
    f.window.pattern = lastPath.substr(cut + 1);
    PutIniFile(f.state, f.window, f.messages);
    const std::string line = "\r\nF" + std::to_string(c.key + 1) + "=" + c.value + "\r\n";
    EXPECT_NE(FileText(f.FileBytes()).find(line), std::string::npos);
    EXPECT_TRUE(f.messages.shown.empty());

    SharedState next;
    next.KeyboardKind = c.keyboardKind;
    next.IniDir = f.state.IniDir;
    RecordingWindow window;
    EXPECT_TRUE(GetIniFile(next, window));
    EXPECT_EQ(next.FuncKey, f.state.FuncKey);
    EXPECT_EQ(window.labels[static_cast<std::size_t>(c.key)], " " + c.value);
    EXPECT_EQ(window.labels[0], kUnregistered);
    EXPECT_EQ(window.moves, std::vector<std::string>{"spec:" + lastPath});
  }
}

// Values that a profile lookup would change if they were written as they are (quotes of their
// own, spaces the lookup removes) still come back byte for byte, as bindings and in LastPath;
// they are written wrapped in one more pair of double quotes.
TEST(PutIniFile, EveryValueComesBackByteForByte) {
  struct Case {
    std::string value;
    std::string written;  // the line's text after "=", where it matters
  };
  const Case cases[] = {
      {"\"*.txt\"", "\"\"*.txt\"\""},
      {"'a b'", "\"'a b'\""},
      {"*.txt\t", "\"*.txt\t\""},
      {"\t*.txt", ""},
      {"\v*.txt\f", ""},
      {"*.txt\x1A", ""},
      {"\"", "\""},
      {"\"\"", "\"\"\"\""},
      {"'", ""},
      {"\"a'", "\"a'"},
      {"\"a\"b\"", ""},
      {";x=[y]", ";x=[y]"},
      {"\"\xE3\x83\x87\xE3\x83\xBC\xE3\x82\xBF\"", ""},  // "データ"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    IniFixture f;
    f.state.FuncKey[0] = c.value;
    f.state.FuncKey[11] = c.value;
    f.window.folder = f.dir.str();
    f.window.pattern = c.value;
    PutIniFile(f.state, f.window, f.messages);
    if (!c.written.empty()) {
      EXPECT_NE(FileText(f.FileBytes()).find("\r\nF1=" + c.written + "\r\n"), std::string::npos);
    }

    SharedState next;
    next.IniDir = f.state.IniDir;
    RecordingWindow window;
    EXPECT_TRUE(GetIniFile(next, window));
    EXPECT_EQ(next.FuncKey, f.state.FuncKey);
    EXPECT_EQ(window.moves, std::vector<std::string>{"spec:" + Below(f.dir.str(), c.value)});
  }
}

// As in a C string, a NUL ends a value: what follows it is neither written nor read.
TEST(PutIniFile, ANulEndsAValue) {
  IniFixture f;
  f.state.FuncKey[0] = std::string("*.a\0\r\nF2=x", 10);
  f.window.folder = f.dir.str();
  PutIniFile(f.state, f.window, f.messages);
  const std::string bytes = f.FileBytes();
  EXPECT_NE(bytes.find("\r\nF1=*.a\r\nF2=\r\n"), std::string::npos);
  EXPECT_EQ(bytes.find('\0'), std::string::npos);
  SharedState next;
  next.IniDir = f.state.IniDir;
  RecordingWindow window;
  EXPECT_TRUE(GetIniFile(next, window));
  EXPECT_EQ(next.FuncKey[0], "*.a");
}

TEST(GetIniFile, MakeLogFileSetsTheMarkOnlyForOneAndOtherTextEndsTheReading) {
  struct Case {
    const char* value;
    bool result;
    bool mark;
  };
  const Case cases[] = {
      {"1", true, true},       {"0", true, false},           {"2", true, false},
      {"-1", true, false},     {"", false, false},           {"x", false, false},
      {"40000", false, false}, {"\xEF\xBC\x91", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("MakeLogFile=") + c.value);
    bool exact = false;
    const std::string value = platform::ToAnsi(c.value, &exact);
    if (!exact) continue;  // full-width digits on a code page without them
    IniFixture f;
    f.WriteFile(FunctionKeySection("*.txt") + "\r\r\n[File]\r\nMakeLogFile=" + value +
                "\r\nLastPath=" + platform::ToAnsi(Below(f.dir.str(), "*.*")) + "\r\n");
    EXPECT_EQ(GetIniFile(f.state, f.window), c.result);
    EXPECT_EQ(f.window.logFile, c.mark);
    EXPECT_EQ(f.state.FuncKey[0], "*.txt");
    EXPECT_EQ(f.window.moves.size(), c.result ? 1u : 0u);

    f.window.folder = f.dir.str();
    PutIniFile(f.state, f.window, f.messages);
    const std::string written = c.mark ? "\r\nMakeLogFile=1\r\n" : "\r\nMakeLogFile=0\r\n";
    EXPECT_NE(f.FileBytes().find(written), std::string::npos);
  }
}

TEST(GetIniFile, WithoutTheFileSectionLoadsTheKeysAndStops) {
  IniFixture f;
  f.WriteFile(";comment\r\n" + FunctionKeySection("  *.log  "));
  EXPECT_FALSE(GetIniFile(f.state, f.window));
  EXPECT_EQ(f.state.FuncKey[0], "*.log");
  EXPECT_EQ(f.window.labels[0], " *.log");
  EXPECT_EQ(f.window.labels[11], kUnregistered);
  EXPECT_FALSE(f.window.logFile);
  EXPECT_TRUE(f.window.moves.empty());
}

TEST(GetIniFile, EmptyLastPathGoesToTheProgramFolderAndAFailedMoveGivesFalse) {
  struct Case {
    const char* what;
    std::string lastPathLine;
    bool specResult, programResult;
    std::string move;
    bool result;
  };
  const Case cases[] = {
      {"empty", "LastPath=\r\n", true, true, "program", true},
      {"spaces only", "LastPath=    \r\n", true, true, "program", true},
      {"missing", "", true, true, "program", true},
      {"program folder refused", "LastPath=\r\n", true, false, "program", false},
      {"spec refused", "LastPath=  Q:x  \r\n", false, true, "spec:Q:x", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniFixture f;
    f.window.specResult = c.specResult;
    f.window.programResult = c.programResult;
    f.WriteFile(FunctionKeySection() + "[File]\r\nMakeLogFile=0\r\n" + c.lastPathLine);
    EXPECT_EQ(GetIniFile(f.state, f.window), c.result);
    EXPECT_EQ(f.window.moves, std::vector<std::string>{c.move});
    EXPECT_EQ(f.window.pattern, "*.*");
  }
}

// No line can keep a line end of a value (a Linux folder name may hold one): the value is
// written empty, the file keeps its 18 lines, and one box names every key left out.
TEST(PutIniFile, AValueThatWouldAddLinesIsLeftOutAndNamedInOneBox) {
  IniFixture f;
  f.state.FuncKey[0] = "a\rF2=x";
  f.state.FuncKey[1] = "*.txt";
  f.state.FuncKey[11] = "b\nc";
  f.window.folder = Below(f.dir.str(), "new\nLastPath=elsewhere");
  PutIniFile(f.state, f.window, f.messages);
  const std::string bytes = f.FileBytes();
  EXPECT_NE(bytes.find("\r\nF1=\r\nF2=*.txt\r\n"), std::string::npos);
  EXPECT_TRUE(bytes.ends_with("\r\nF12=\r\n\r\r\n[File]\r\nMakeLogFile=0\r\nLastPath=\r\n"));
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
  const test::ShownBox box{"次の設定は改行を含むため保存できませんでした\rF1、F12、LastPath", 16,
                           kMessageTitle};
  EXPECT_EQ(f.messages.shown, std::vector<test::ShownBox>{box});

  RecordingWindow next;
  EXPECT_TRUE(GetIniFile(f.state, next));
  EXPECT_EQ(next.moves, std::vector<std::string>{"program"});
}

// Names made on a Mac (U+301C), accented or with an emoji, and on Linux one whose bytes are
// not UTF-8 (Shift_JIS from an unpacked archive), bound to F4 and left as the last folder, come
// back at the next start. Where the code page holds every value the file is in the code page,
// byte for byte as always; otherwise it is UTF-16LE with a byte-order mark.
TEST(PutIniFile, NamesOutsideTheCodePageComeBack) {
  struct Case {
    const char* what;
    std::string name;
    bool inCp1252, inCp932, inUtf8;
  };
  const std::string sjis = "\x83\x5C\x83\x74\x83\x67";  // ソフト in Shift_JIS
  std::vector<Case> cases = {
      {"wave dash U+301C",
       "wave\xE3\x80\x9C"
       "dash",
       false, false, true},
      {"cafe with an acute e", "caf\xC3\xA9", true, false, true},
      {"an emoji", "smile\xF0\x9F\x98\x80", false, false, true},
  };
  if (kSep == '/') cases.push_back({"Shift_JIS bytes", sjis, false, false, false});
  const unsigned codePage = test::AnsiCodePage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IniFixture f;
    const std::string folder = Below(f.dir.str(), c.name);
    const std::string binding = Below(folder, "*.txt");
    f.state.FuncKey[3] = binding;
    f.window.folder = folder;
    PutIniFile(f.state, f.window, f.messages);
    EXPECT_TRUE(f.messages.shown.empty());

    const bool inCodePage = codePage == 1252  ? c.inCp1252
                            : codePage == 932 ? c.inCp932
                                              : codePage == 65001 && c.inUtf8;
    const std::string bytes = f.FileBytes();
    if (inCodePage) {
      EXPECT_FALSE(bytes.starts_with("\xFF\xFE"));
      EXPECT_NE(bytes.find("\r\nF4=" + platform::ToAnsi(binding) + "\r\n"), std::string::npos);
    } else {
      ASSERT_TRUE(bytes.starts_with("\xFF\xFE")) << "code page " << codePage;
      const std::string text = FileText(bytes);
      EXPECT_TRUE(text.starts_with(std::string(kCommentUtf8) + "\r\n[Function Key]\r\nF1=\r\n"));
      EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 18);
    }
    if (c.name == sjis) {
      // Each byte that is not UTF-8 is the lone surrogate U+DC00 + byte; ASCII stays itself.
      const std::string units("\x83\xDC\x5C\x00\x83\xDC\x74\x00\x83\xDC\x67\x00", 12);
      EXPECT_NE(bytes.find(units), std::string::npos);
    }

    SharedState next;
    next.IniDir = f.state.IniDir;
    RecordingWindow window;
    EXPECT_TRUE(GetIniFile(next, window));
    EXPECT_EQ(next.FuncKey[3], binding);
    EXPECT_EQ(window.labels[3], " " + binding);
    EXPECT_EQ(window.labels[2], kUnregistered);
    EXPECT_EQ(window.moves, std::vector<std::string>{"spec:" + Below(folder, "*.*")});
  }
}

#ifdef _WIN32
// A Windows name may hold a lone surrogate (NTFS keeps any units, and so does Wine): the folder
// listing names it, the settings file keeps it in its Unicode form, and the next start goes back
// to that very folder, not to one whose name has U+FFFD in its place.
TEST(PutIniFile, AFolderNameWithALoneSurrogateComesBackUnchanged) {
  for (const std::wstring& name : {std::wstring(L"lone\xD800"), std::wstring(L"\xDC80tail"),
                                  std::wstring(L"rev\xDFFF\xD800")}) {
    IniFixture f;
    const std::wstring wideFolder = platform::win32::Widen(f.dir.str()) + L"\\" + name;
    if (!CreateDirectoryW(wideFolder.c_str(), nullptr)) {
      GTEST_SKIP() << "this file system takes no name with a lone surrogate";
    }
    const platform::FolderContents listed = platform::ListFolder(f.dir.str());
    ASSERT_EQ(listed.folders.size(), 1u);
    const std::string folder = Below(f.dir.str(), listed.folders[0]);
    EXPECT_EQ(platform::win32::Widen(folder), wideFolder);  // the name as the system has it
    EXPECT_EQ(platform::FolderReadError(folder), 0);
    f.window.folder = folder;
    f.state.FuncKey[0] = Below(folder, "*.txt");
    PutIniFile(f.state, f.window, f.messages);
    EXPECT_TRUE(f.messages.shown.empty());
    const std::string bytes = f.FileBytes();
    ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));  // no code page holds it
    std::string units;
    for (const wchar_t unit : name) {
      units += static_cast<char>(unit & 0xFF);
      units += static_cast<char>((unit >> 8) & 0xFF);
    }
    EXPECT_NE(bytes.find(units), std::string::npos);
    EXPECT_EQ(bytes.find("\xFD\xFF"), std::string::npos);  // no U+FFFD anywhere

    SharedState next;
    next.IniDir = f.state.IniDir;
    RecordingWindow window;
    EXPECT_TRUE(GetIniFile(next, window));
    EXPECT_EQ(next.FuncKey[0], Below(folder, "*.txt"));
    EXPECT_EQ(window.moves, std::vector<std::string>{"spec:" + Below(folder, "*.*")});
  }
}
#endif

void ExpectOneSaveFailedBox(const ScriptedMessageBox& messages, const std::string& path) {
  ASSERT_EQ(messages.shown.size(), 1u);
  const auto& box = messages.shown[0];
  const std::string head = std::string(kSaveFailed) + "\r" + path + "\r";
  EXPECT_TRUE(box.text.starts_with(head)) << box;
  EXPECT_GT(box.text.size(), head.size()) << "the system's text for the error follows";
  EXPECT_EQ(box.style, 16);
  EXPECT_EQ(box.title, kMessageTitle);
}

std::vector<std::string> Names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(test::FromUtf8(folder))) {
    names.push_back(test::Utf8(entry.path().filename()));
  }
  std::sort(names.begin(), names.end());
  return names;
}

TEST(PutIniFile, AFolderThatCannotBeCreatedIsReportedOnceAndTheLoadGoesOn) {
  TempDir dir;
  const std::string blocker = dir.Write("blocker", "not a folder");
  SharedState state;
  state.IniDir = blocker;
  RecordingWindow window;
  ScriptedMessageBox messages;
  LoadSettings(state, window, messages);
  ExpectOneSaveFailedBox(messages, platform::SettingsFilePath(blocker));
  EXPECT_EQ(ReadBytes(blocker), "not a folder");
  EXPECT_EQ(Names(dir.str()), std::vector<std::string>{"blocker"});
  EXPECT_TRUE(window.moves.empty());
}

TEST(PutIniFile, ATargetThatIsAFolderIsReportedOnceAndLeftAlone) {
  IniFixture f;
  std::filesystem::create_directory(test::FromUtf8(f.FilePath()));
  f.dir.Write("Quandor.Ini/inside", "kept");
  EXPECT_FALSE(SettingsFileExists(f.state.IniDir));
  LoadSettings(f.state, f.window, f.messages);
  ExpectOneSaveFailedBox(f.messages, f.FilePath());
  EXPECT_EQ(ReadBytes(Below(f.FilePath(), "inside")), "kept");
  EXPECT_EQ(Names(f.dir.str()), std::vector<std::string>{"Quandor.Ini"}) << "no temporary file";
}

TEST(PutIniFile, CreatesTheSettingsFolderWhenFirstWriting) {
  TempDir dir;
  SharedState state;
  state.IniDir = Below(Below(dir.str(), "config"), "Quandor");
  RecordingWindow window;
  ScriptedMessageBox messages;
  EXPECT_FALSE(SettingsFileExists(state.IniDir));
  PutIniFile(state, window, messages);
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_TRUE(SettingsFileExists(state.IniDir));
  EXPECT_EQ(Names(state.IniDir), std::vector<std::string>{"Quandor.Ini"});
}

TEST(SettingsFileExists, FindsOnlyAPlainFile) {
  TempDir dir;
  EXPECT_FALSE(SettingsFileExists(dir.str()));
  dir.Write("Quandor.Ini", "");
  EXPECT_TRUE(SettingsFileExists(dir.str()));
  EXPECT_FALSE(SettingsFileExists(Below(dir.str(), "missing")));
}

}  // namespace
}  // namespace quandor
