// SPDX-License-Identifier: MIT
// Alt with a function key in the Win32 windows: Alt+F4 is the system's close (the main window
// asks first); every other function key with Alt acts as the same key without it, since
// Windows keeps none of them.
#include <gtest/gtest.h>

#include <memory>

#include "WinFixture.h"
#include "support/ScriptedSysInfoSystem.h"
#include "winui/frmAbout.h"
#include "winui/frmKeyAsign.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor {
namespace {

using test::ShownBox;

const ShownBox kCloseQuestion{"プログラムを終了します\rよろしいですか？", 292, "ファイルノルバス"};

// Alt pressed or released, sent through the program's message loop as the keyboard sends it.
void AltKey(HWND target, bool down) {
  const UINT scan = MapVirtualKeyW(VK_MENU, MAPVK_VK_TO_VSC);
  const LPARAM state = down ? LPARAM{1} << 29 : static_cast<LPARAM>(3u << 30);
  MSG msg{target, down ? static_cast<UINT>(WM_SYSKEYDOWN) : static_cast<UINT>(WM_SYSKEYUP),
          VK_MENU, static_cast<LPARAM>(1 | (scan << 16)) | state, GetTickCount(), {}};
  winui::ProcessMessage(msg);
  test::Settle();
}

// A function key pressed with Alt: Alt down, the key down and up, Alt up.
void PressWithAlt(HWND target, int key, std::vector<int> alsoHeld = {}) {
  AltKey(target, true);
  alsoHeld.push_back(VK_MENU);
  test::PressKey(target, key, alsoHeld);
  AltKey(target, false);
}

TEST(SystemKeys, AltF4AsksTheCloseQuestionInTheMainWindowAndOtherAltKeysJump) {
  test::WinEnvironment t;
  winui::frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  test::Settle();
  t.state.FuncKey[3] = "*.txt";  // F4 and F5 bound: Alt+F4 must not jump, Alt+F5 must
  t.state.FuncKey[4] = "*.log";
  PressWithAlt(w.txtFileName->hwnd(), VK_F5);
  EXPECT_TRUE(t.messages.shown.empty());
  EXPECT_EQ(w.txtFileName->Text(), "*.log");
  // The Alt of a key the window took is not Alt pressed alone: the menu bar stays closed.
  GUITHREADINFO thread{};
  thread.cbSize = sizeof thread;
  ASSERT_TRUE(GetGUIThreadInfo(GetCurrentThreadId(), &thread));
  EXPECT_EQ(thread.flags & GUI_INMENUMODE, 0u);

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
  EXPECT_EQ(w.txtFileName->Text(), "*.log");
  EXPECT_FALSE(w.Closed());
  // Shift and Ctrl make no difference either: F4 with them jumps, and Alt+Shift+F5 too.
  test::PressKey(w.txtFileName->hwnd(), VK_F4, {VK_SHIFT, VK_CONTROL});
  EXPECT_EQ(w.txtFileName->Text(), "*.txt");
  PressWithAlt(w.txtFileName->hwnd(), VK_F5, {VK_SHIFT});
  EXPECT_EQ(w.txtFileName->Text(), "*.log");
  // An unbound key with Alt is left alone, as the key without Alt is.
  test::PressKey(w.txtFileName->hwnd(), VK_F6, {VK_MENU});
  EXPECT_EQ(w.txtFileName->Text(), "*.log");
  EXPECT_TRUE(t.messages.shown.empty());

  t.messages.Answer(mb::kAnswerYes);
  test::PressKey(w.txtFileName->hwnd(), VK_F4, {VK_MENU});
  EXPECT_EQ(t.messages.shown, std::vector<ShownBox>{kCloseQuestion});
  EXPECT_TRUE(w.Closed());
}

TEST(SystemKeys, AltF4ClosesTheAssignmentDialogAndOtherAltKeysBind) {
  test::WinEnvironment t;
  t.state.AssignData = "*.txt";
  winui::frmKeyAsign d(t.state, t.messages, nullptr, nullptr);
  t.messages.Answer(mb::kAnswerYes);
  bool openAfterAltF3 = false;
  const bool closed = test::WhileModal([&] { d.ShowModal(); },
                                       [&](HWND) {
                                         PressWithAlt(GetFocus(), VK_F3);
                                         openAfterAltF3 = !d.Destroyed();
                                         test::PressKey(GetFocus(), VK_F4, {VK_MENU});
                                       });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(openAfterAltF3);
  EXPECT_TRUE(d.Destroyed());
  // Alt+F3 asked the binding's question and bound F3; Alt+F4 bound nothing.
  ASSERT_EQ(t.messages.shown.size(), 2u);
  EXPECT_EQ(t.messages.shown[0].text, "F3 ｷｰに割り付けます\rよろしいですか？");
  EXPECT_EQ(t.messages.shown[1].text, "F3 ｷｰに割り付けました");
  for (std::size_t i = 0; i < t.state.FuncKey.size(); ++i) {
    EXPECT_EQ(t.state.FuncKey[i], i == 2 ? "*.txt" : "") << i;
  }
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
