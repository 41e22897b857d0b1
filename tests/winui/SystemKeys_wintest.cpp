// SPDX-License-Identifier: MIT
// Alt with a function key is the system's in every Win32 window: Alt+F4 closes (the main
// window asks first), no Alt+function key jumps or binds.
#include <gtest/gtest.h>

#include <memory>

#include "WinFixture.h"
#include "support/ScriptedSysInfoSystem.h"
#include "winui/frmAbout.h"
#include "winui/frmKeyAsign.h"
#include "winui/frmQuandorMain.h"

namespace quandor {
namespace {

using test::ShownBox;

const ShownBox kCloseQuestion{"プログラムを終了します\rよろしいですか？", 292, "ファイルノルバス"};

TEST(SystemKeys, AltF4AsksTheCloseQuestionInTheMainWindowAndNoAltKeyJumps) {
  test::WinEnvironment t;
  winui::frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  test::Settle();
  t.state.FuncKey[3] = "*.txt";  // F4 and F5 bound: Alt must not jump to them
  t.state.FuncKey[4] = "*.log";
  test::PressKey(w.txtFileName->hwnd(), VK_F5, {VK_MENU});
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_EQ(w.txtFileName->Text(), "*.*");

  t.messages.Answer(mb::kAnswerNo);
  test::PressKey(w.txtFileName->hwnd(), VK_F4, {VK_MENU});
  EXPECT_EQ(t.messages.shown, std::vector<ShownBox>{kCloseQuestion});
  // Also from the drive list, where the focus starts: a combo box that keeps Alt+F4 to itself
  // must not keep the window open.
  t.messages.shown.clear();
  t.messages.Answer(mb::kAnswerNo);
  w.Drive1->Focus();
  test::PressKey(GetFocus(), VK_F4, {VK_MENU});
  EXPECT_EQ(t.messages.shown, std::vector<ShownBox>{kCloseQuestion});
  t.messages.shown.clear();
  EXPECT_EQ(w.txtFileName->Text(), "*.*");
  EXPECT_FALSE(w.Closed());
  // Shift and Ctrl still make no difference: F4 with them jumps.
  test::PressKey(w.txtFileName->hwnd(), VK_F4, {VK_SHIFT, VK_CONTROL});
  EXPECT_EQ(w.txtFileName->Text(), "*.txt");

  t.messages.Answer(mb::kAnswerYes);
  test::PressKey(w.txtFileName->hwnd(), VK_F4, {VK_MENU});
  EXPECT_EQ(t.messages.shown, std::vector<ShownBox>{kCloseQuestion});
  EXPECT_TRUE(w.Closed());
}

TEST(SystemKeys, AltF4ClosesTheAssignmentDialogAndNoAltKeyBinds) {
  test::WinEnvironment t;
  t.state.AssignData = "*.txt";
  winui::frmKeyAsign d(t.state, t.messages, nullptr, nullptr);
  bool openAfterAltF3 = false;
  const bool closed = test::WhileModal([&] { d.ShowModal(); },
                                       [&](HWND) {
                                         test::PressKey(GetFocus(), VK_F3, {VK_MENU});
                                         openAfterAltF3 = !d.Destroyed();
                                         test::PressKey(GetFocus(), VK_F4, {VK_MENU});
                                       });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(openAfterAltF3);
  EXPECT_TRUE(d.Destroyed());
  // No question was asked, so nothing was bound.
  EXPECT_TRUE(t.messages.shown.empty());
  for (const std::string& entry : t.state.FuncKey) EXPECT_EQ(entry, "");
}

TEST(SystemKeys, AltF4ClosesTheAboutWindow) {
  test::WinEnvironment t;
  test::ScriptedSysInfoSystem system;
  winui::frmAbout about(t.state, t.messages, t.launcher, nullptr, &system);
  const bool closed = test::WhileModal([&] { about.ShowModal(); },
                                       [&](HWND) { test::PressKey(GetFocus(), VK_F4, {VK_MENU}); });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(about.Destroyed());
  EXPECT_TRUE(t.messages.shown.empty());
}

}  // namespace
}  // namespace quandor
