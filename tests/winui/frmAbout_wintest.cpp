// SPDX-License-Identifier: MIT
// The About window on Win32: caption, keyboard kind, the system information button, and how
// it closes.
#include <gtest/gtest.h>

#include <memory>

#include "WinFixture.h"
#include "support/ScriptedSysInfoSystem.h"
#include "winui/frmAbout.h"
#include "winui/frmQuandorMain.h"

namespace quandor {
namespace {

using test::ShownBox;

class AboutTest : public testing::Test {
 protected:
  std::unique_ptr<winui::frmAbout> Open() {
    return std::make_unique<winui::frmAbout>(t_.state, t_.messages, t_.launcher, nullptr, &system_);
  }
  test::WinEnvironment t_;
  test::ScriptedSysInfoSystem system_;
};

TEST_F(AboutTest, CaptionAndKeyboardKindAreSetAtLoad) {
  for (std::uint8_t kind : {0, 1}) {
    t_.state.KeyboardKind = kind;
    auto about = Open();
    about->Form_Load();
    EXPECT_EQ(about->Caption(), "Quandorのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_EQ(about->lblKeyboardType->Text(),
              kind == 0 ? "AT互換機 キーボード" : "PC-9800シリーズ キーボード");
    EXPECT_EQ(about->Get<winui::Label>("lblTitle")->Text(), "Quandor.Exe  Ver1.00");
    EXPECT_EQ(about->cmdSysInfo->Text(), "ｼｽﾃﾑ情報(&S)...");
    RECT client{};
    GetClientRect(about->hwnd(), &client);
    EXPECT_EQ(client.right, 382);  // 5730 x 2880 twips
    EXPECT_EQ(client.bottom, 192);
    EXPECT_TRUE(GetWindowLongW(about->hwnd(), GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    EXPECT_FALSE(GetWindowLongW(about->hwnd(), GWL_STYLE) & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  }
}

TEST_F(AboutTest, ControlsAreTakenByTheirNamesAsTheKindTheyAre) {
  auto about = Open();
  EXPECT_NE(about->Get<winui::Label>("lblTitle"), nullptr);
  EXPECT_NE(about->Get<winui::Control>("lblTitle"), nullptr);
  EXPECT_EQ(about->Get<winui::Button>("lblTitle"), nullptr);  // a label, not a button
  EXPECT_EQ(about->Get<winui::Label>("cmdOK"), nullptr);
  EXPECT_EQ(about->Get<winui::Label>("lblNoSuchLabel"), nullptr);
}

TEST_F(AboutTest, ThePictureIsTheProgramsIcon) {
  auto about = Open();
  const auto& icon = *about->Get<winui::Picture>("picIcon");
  ASSERT_NE(icon.icon(), nullptr);
  const RECT r = test::PlaceInParent(icon.hwnd());
  EXPECT_EQ(r.left, 21);  // 315, 495 twips
  EXPECT_EQ(r.top, 33);
  EXPECT_EQ(r.right - r.left, 32);  // sized to its 32 x 32 picture
}

TEST_F(AboutTest, TheSystemInformationToolStartsOrOneMessageSaysItCannot) {
  auto about = Open();
  test::Click(*about->cmdSysInfo);
  const std::vector<ShownBox> once = {{"現時点ではｼｽﾃﾑ情報を使用できません", 0, "Quandor"}};
  EXPECT_EQ(t_.messages.shown, once);
  EXPECT_TRUE(t_.launcher.started.empty());

  system_.SetValue(kSysInfoKey, kSysInfoValue, {KeyValueStatus::Read, "C:\\Tools\\msinfo32.exe"});
  test::Click(*about->cmdSysInfo);
  ASSERT_EQ(t_.launcher.started.size(), 1u);
  EXPECT_EQ(t_.launcher.started[0].program, "C:\\Tools\\msinfo32.exe");
  EXPECT_EQ(t_.messages.shown.size(), 1u);
  EXPECT_FALSE(about->Destroyed());
}

TEST_F(AboutTest, EnterAndEscPressOkAndTheMainWindowWaitsMeanwhile) {
  winui::frmQuandorMain w(t_.env, t_.state);
  w.ShowCentred();
  test::Settle();
  for (int key : {VK_RETURN, VK_ESCAPE}) {
    SCOPED_TRACE(key);
    std::string caption;
    bool ownerEnabled = true;
    const bool closed =
        test::WhileModal([&] { SendMessageW(w.hwnd(), WM_COMMAND, w.MenuCommand("mnu3(0)"), 0); },
                         [&](HWND about) {
                           wchar_t text[128] = {};
                           GetWindowTextW(about, text, 128);
                           caption = winui::Utf8(text);
                           ownerEnabled = IsWindowEnabled(w.hwnd()) != FALSE;
                           test::PressKey(GetFocus(), key);
                         });
    EXPECT_TRUE(closed);
    EXPECT_EQ(caption, "Quandorのﾊﾞｰｼﾞｮﾝ情報");
    EXPECT_FALSE(ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(w.hwnd()));
  }
  EXPECT_TRUE(t_.messages.shown.empty());
}

}  // namespace
}  // namespace quandor
