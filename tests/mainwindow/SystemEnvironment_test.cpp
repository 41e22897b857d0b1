// SPDX-License-Identifier: MIT
// The environment a real start gives the main window, the same on both systems.
#include "mainwindow/SystemEnvironment.h"

#include <gtest/gtest.h>

#include <ctime>

#include "platform/FileTimes.h"
#include "platform/Folders.h"
#include "platform/Keyboard.h"
#include "settings/IniFile.h"
#include "support/ScriptedLauncher.h"
#include "support/ScriptedMessageBox.h"
#include "support/ScriptedVolumes.h"

namespace quandor {
namespace {

// How many seconds a local date-time lies after a moment of the system clock, the local time
// turned into UTC by the platform's own zone rules (those the stamping uses).
double SecondsAfter(const StampDate& local, std::time_t moment) {
  platform::SystemTime st;
  st.wYear = static_cast<std::uint16_t>(local.year);
  st.wMonth = static_cast<std::uint16_t>(local.month);
  st.wDay = static_cast<std::uint16_t>(local.day);
  st.wHour = static_cast<std::uint16_t>(local.hour);
  st.wMinute = static_cast<std::uint16_t>(local.minute);
  st.wSecond = static_cast<std::uint16_t>(local.second);
  platform::FileTime utc;
  if (!platform::LocalSystemTimeToUtcFileTime(st, utc)) return -1e9;
  const double unixSeconds =
      static_cast<double>(platform::FileTimeCount(utc)) / 1e7 - 11644473600.0;
  return unixSeconds - static_cast<double>(moment);
}

TEST(SystemEnvironment, TakesTheSettingsFolderCurrentFolderKeyboardAndClockFromThePlatform) {
  test::ScriptedVolumes volumes;
  test::ScriptedMessageBox boxes;
  test::ScriptedLauncher launcher;
  const WindowEnvironment env = SystemEnvironment("/opt/quandor", volumes, boxes, launcher);
  EXPECT_EQ(env.settingsDir, GetWinDir());
  EXPECT_EQ(env.programDir, "/opt/quandor");
  EXPECT_EQ(env.currentDir, platform::CurrentFolder());
  EXPECT_FALSE(env.currentDir.empty());
  EXPECT_EQ(env.keyboardTypeCode, platform::GetKeyboardType(2));
  EXPECT_EQ(env.volumes, &volumes);
  EXPECT_EQ(env.messageBox, &boxes);
  EXPECT_EQ(env.launcher, &launcher);
  ASSERT_TRUE(env.clock);
  // The clock reads local time: the system clock's moment in the user's zone, give or take
  // the seconds between the two readings.
  const std::time_t before = std::time(nullptr);
  const double apart = SecondsAfter(env.clock(), before);
  EXPECT_GE(apart, 0);
  EXPECT_LE(apart, 2);
}

}  // namespace
}  // namespace quandor
