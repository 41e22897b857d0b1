// SPDX-License-Identifier: MIT
#include "about/StartSysInfo.h"

#include <gtest/gtest.h>

#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedSysInfoSystem.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include "support/SearchPathGuard.h"
#endif

namespace quandor {
namespace {

using test::ScriptedLauncher;
using test::ScriptedMessageBox;
using test::ScriptedSysInfoSystem;
using test::ShownBox;
using test::StartedProgram;

// The form in which the scripted system notes a look-up: key, a bar, then the value's name.
// Comparing whole lists of these shows both the order of the look-ups and where the search
// stopped.
const std::string kFirst = std::string(kSysInfoKey) + "|PATH";
const std::string kSecond = std::string(kSysInfoLocationKey) + "|MSINFO";
std::vector<StartedProgram> OnlyStarted(const std::string& program) { return {{program, {}}}; }

// The one message for every way the search can fail. Its last part is the title that Run passes
// in.
const ShownBox kUnavailable{"現時点ではｼｽﾃﾑ情報を使用できません", 0, "Quandor"};

// Each test gets fresh scripted parts: it sets registry values, files and the tool, calls Run,
// then reads what was looked up, started and shown.
struct SysInfoRun : testing::Test {
  ScriptedSysInfoSystem system;
  ScriptedLauncher launcher;
  ScriptedMessageBox boxes;

  void Run() { StartSysInfo(system, launcher, boxes, "Quandor"); }
  // The key and value names are spelled out here rather than taken from the constants, so a
  // changed constant would no longer find the value.
  void SetFirst(KeyValueStatus status, const std::string& text = {}) {
    system.SetValue("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", {status, text});
  }
  void SetSecond(KeyValueStatus status, const std::string& text = {}) {
    system.SetValue("SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO", {status, text});
  }
  void ExpectOnlyTheMessage() {
    EXPECT_EQ(boxes.shown, std::vector<ShownBox>{kUnavailable});
    // The launcher notes a start even when it is told to fail, so the list of starts is empty only
    // when starting would have worked.
    if (!launcher.succeeds) return;
    EXPECT_TRUE(launcher.started.empty());
  }
};

// The second value and the tool are also set, to show that neither is used. The path is started
// although system.files does not list it: the first value is not checked for existence.
TEST_F(SysInfoRun, TheFirstValueNamesTheProgram) {
  SetFirst(KeyValueStatus::Read, "C:\\Program Files\\Shared\\MSInfo\\msinfo32.exe");
  SetSecond(KeyValueStatus::Read, "C:\\Other");
  system.tool = "/usr/bin/hardinfo";
  Run();
  EXPECT_EQ(launcher.started, OnlyStarted("C:\\Program Files\\Shared\\MSInfo\\msinfo32.exe"));
  EXPECT_EQ(system.lookedUp, std::vector<std::string>{kFirst});
  EXPECT_TRUE(boxes.shown.empty());
}

// The second value holds only a folder; the program's file name is added to it, and the result is
// started only after the system confirms that the file exists.
TEST_F(SysInfoRun, TheSecondValueNamesTheFolderOfMsinfo32) {
  SetSecond(KeyValueStatus::Read, "C:\\Shared Tools\\MSInfo");
  system.files.insert("C:\\Shared Tools\\MSInfo\\MSINFO32.EXE");
  Run();
  EXPECT_EQ(system.lookedUp, (std::vector<std::string>{kFirst, kSecond}));
  EXPECT_EQ(system.filesAsked, std::vector<std::string>{"C:\\Shared Tools\\MSInfo\\MSINFO32.EXE"});
  EXPECT_EQ(launcher.started, OnlyStarted("C:\\Shared Tools\\MSInfo\\MSINFO32.EXE"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SysInfoRun, AFolderWithoutMsinfo32GivesTheMessage) {
  SetSecond(KeyValueStatus::Read, "C:\\Shared Tools\\MSInfo");
  system.files.insert("C:\\Shared Tools\\MSInfo\\msinfo.dll");
  system.tool = "/usr/bin/hardinfo";  // never reached: the registry named a place
  Run();
  ExpectOnlyTheMessage();
}

TEST_F(SysInfoRun, NeitherValueNorToolGivesTheMessage) {
  Run();
  EXPECT_EQ(system.lookedUp, (std::vector<std::string>{kFirst, kSecond}));
  ExpectOnlyTheMessage();
}

// The tool is the last resort, reached only when neither registry value could be read.
TEST_F(SysInfoRun, WithoutRegistryValuesTheToolFromThePathStarts) {
  system.tool = "/usr/bin/hardinfo";
  Run();
  EXPECT_EQ(launcher.started, OnlyStarted("/usr/bin/hardinfo"));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SysInfoRun, AProgramThatCannotStartGivesTheMessageOnce) {
  launcher.succeeds = false;
  SetFirst(KeyValueStatus::Read, "C:\\Gone\\msinfo32.exe");
  SetSecond(KeyValueStatus::Read, "C:\\Shared");
  system.files.insert("C:\\Shared\\MSINFO32.EXE");
  Run();
  // The failed start ends the search: the second value is not tried.
  EXPECT_EQ(launcher.started, OnlyStarted("C:\\Gone\\msinfo32.exe"));
  EXPECT_EQ(system.lookedUp, std::vector<std::string>{kFirst});
  ExpectOnlyTheMessage();

  // The box of the first run must go, because ExpectOnlyTheMessage compares the whole list and
  // would otherwise find two.
  boxes.shown.clear();
  SetFirst(KeyValueStatus::Read, "");  // a value that is not text names no program
  Run();
  ExpectOnlyTheMessage();
}

// Unusable is not the same as NotRead: NotRead moves on to the next source, while Unusable stops
// the search, here before a second value that would have worked.
TEST_F(SysInfoRun, AnUnusableValueEndsTheSearchWithTheMessage) {
  SetFirst(KeyValueStatus::Unusable);
  SetSecond(KeyValueStatus::Read, "C:\\Shared");
  system.files.insert("C:\\Shared\\MSINFO32.EXE");
  Run();
  EXPECT_EQ(system.lookedUp, std::vector<std::string>{kFirst});
  ExpectOnlyTheMessage();

  // The same rule one step later: an unusable second value keeps the search from reaching the
  // tool.
  boxes.shown.clear();
  SetFirst(KeyValueStatus::NotRead);
  SetSecond(KeyValueStatus::Unusable);
  system.tool = "/usr/bin/hardinfo";
  Run();
  ExpectOnlyTheMessage();
}

#ifndef _WIN32
// The real registry stand-in and PATH: no registry values, so the tool comes from PATH.
TEST(StartSysInfoOnLinux, StartsAToolFoundOnThePath) {
  test::TempDir dir;
  const std::string tool = test::WriteScript(dir.path() / "bin" / "hardinfo2", "exit 0");
  // The first folder holds no tool, so the search has to go on to the second. Replacing PATH also
  // keeps tools installed on the machine out of the result.
  test::SearchPathGuard path((dir.path() / "empty").string() + ":" + (dir.path() / "bin").string());
  PlatformSysInfoSystem system;
  ScriptedLauncher launcher;
  ScriptedMessageBox boxes;
  StartSysInfo(system, launcher, boxes, "Quandor");
  EXPECT_EQ(launcher.started, OnlyStarted(tool));
  EXPECT_TRUE(boxes.shown.empty());
}

TEST(StartSysInfoOnLinux, WithoutAToolShowsTheMessage) {
  test::TempDir dir;
  test::SearchPathGuard path(dir.str());
  PlatformSysInfoSystem system;
  ScriptedLauncher launcher;
  ScriptedMessageBox boxes;
  StartSysInfo(system, launcher, boxes, "Quandor");
  EXPECT_TRUE(launcher.started.empty());
  EXPECT_EQ(boxes.shown, std::vector<ShownBox>{kUnavailable});
}
#endif

}  // namespace
}  // namespace quandor
