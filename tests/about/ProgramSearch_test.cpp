// SPDX-License-Identifier: MIT
#include "platform/ProgramSearch.h"

#include <gtest/gtest.h>

#include "support/TempDir.h"

#ifndef _WIN32
#include "support/SearchPathGuard.h"
#endif

namespace quandor {
namespace {

using test::TempDir;

#ifndef _WIN32
TEST(FindSystemInfoTool, TakesTheFirstKnownToolFromThePath) {
  TempDir dir;
  const auto first = dir.path() / "first";
  const auto second = dir.path() / "second";
  test::WriteScript(first / "kinfocenter", "exit 0");
  const std::string hardinfo = test::WriteScript(second / "hardinfo", "exit 0");
  // Neither a file that cannot run nor a folder counts as the better-placed hardinfo2.
  dir.Write("first/hardinfo2", "not a program");
  std::filesystem::create_directories(second / "hardinfo2");
  test::WriteScript(first / "sysinfo", "exit 0");  // not a known tool

  {
    test::SearchPathGuard path(first.string() + "::" + second.string() + "/");
    EXPECT_EQ(platform::FindSystemInfoTool(), hardinfo);
  }
  {
    test::SearchPathGuard path(first.string());
    EXPECT_EQ(platform::FindSystemInfoTool(), (first / "kinfocenter").string());
  }
}

// "." and other relative entries name folders that depend on where the program was started
// (a downloaded "hardinfo2" in the current folder): they are never searched.
TEST(FindSystemInfoTool, SearchesOnlyAbsoluteFolders) {
  TempDir dir;
  test::WriteScript(dir.path() / "hardinfo2", "exit 0");
  test::WriteScript(dir.path() / "bin" / "hardinfo", "exit 0");
  const std::string absolute = test::WriteScript(dir.path() / "tools" / "kinfocenter", "exit 0");
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  std::string found;
  {
    test::SearchPathGuard path(".:bin:./bin::" + (dir.path() / "tools").string());
    found = platform::FindSystemInfoTool();
  }
  std::filesystem::current_path(previous);
  EXPECT_EQ(found, absolute);
}

TEST(FindSystemInfoTool, IsEmptyWhenThePathHoldsNone) {
  TempDir dir;
  test::WriteScript(dir.path() / "sysinfo", "exit 0");
  test::SearchPathGuard path(dir.str());
  EXPECT_EQ(platform::FindSystemInfoTool(), "");
  test::SearchPathGuard empty("");
  EXPECT_EQ(platform::FindSystemInfoTool(), "");
}
#else
TEST(FindSystemInfoTool, LeavesWindowsToTheRegistry) {
  EXPECT_EQ(platform::FindSystemInfoTool(), "");
}
#endif

}  // namespace
}  // namespace quandor
