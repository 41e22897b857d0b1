// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <fstream>
#include <sstream>

#include "qtui/toolkit/ProcessLauncher.h"
#include "support/TempDir.h"

#ifndef _WIN32
#include "support/SearchPathGuard.h"
#endif

namespace quandor::qtui {
namespace {

#ifndef _WIN32
TEST(ProcessLauncher, StartsTheProgramWithItsArgumentsAsGiven) {
  test::TempDir dir;
  const auto out = dir.path() / "out.txt";
  const std::string script = test::WriteScript(
      dir.path() / "tool", "printf '%s|%s' \"$1\" \"$#\" > \"$2.tmp\" && mv \"$2.tmp\" \"$2\"");
  ProcessLauncher launcher;
  // Characters a shell would act on reach the program untouched.
  ASSERT_TRUE(launcher.Start(script, {"a b;$HOME *", out.string()}));
  // The program runs on its own; give it a while to write its file.
  const QDeadlineTimer deadline(30000);
  while (!std::filesystem::exists(out) && !deadline.hasExpired()) QThread::msleep(20);
  ASSERT_TRUE(std::filesystem::exists(out));
  std::ifstream in(out);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "a b;$HOME *|2");
}

TEST(ProcessLauncher, ReportsAProgramThatCannotStart) {
  test::TempDir dir;
  const std::string plain = dir.Write("not-a-program", "text");
  ProcessLauncher launcher;
  EXPECT_FALSE(launcher.Start(dir.str() + "/missing", {}));
  EXPECT_FALSE(launcher.Start(plain, {}));
}
#endif

}  // namespace
}  // namespace quandor::qtui
