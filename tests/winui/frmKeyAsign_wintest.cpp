// SPDX-License-Identifier: MIT
// The key assignment dialog on Win32, opened from the main window's Settings menu and by
// itself: its design, the questions and the two windows' value labels, the ten-key keyboard,
// and how it closes.
#include <gtest/gtest.h>

#include <memory>

#include "WinFixture.h"
#include "common/DesignTable.h"
#include "functionkeys/KeyAsignDesign.h"
#include "winui/frmKeyAsign.h"
#include "winui/frmQuandorMain.h"

namespace quandor {
namespace {

using test::ShownBox;
using winui::frmKeyAsign;

constexpr const char* kTitle = "ファイルノルバス";

TEST(KeyAsignMenu, TheFullPathCommandBindsAKeyAndBothWindowsShowIt) {
  test::WinEnvironment t;
  winui::frmQuandorMain w(t.env, t.state);
  w.ShowCentred();
  test::Settle();
  w.txtFileName->SetText(" *.txt ");
  const std::string data = t.currentDir + "\\*.txt";

  std::string caption, kind, shown;
  t.messages.Answer(mb::kAnswerYes);
  const bool closed = test::WhileModal(
      [&] { SendMessageW(w.hwnd(), WM_COMMAND, w.MenuCommand("mnu2_0(0)"), 0); },
      [&](HWND dialog) {
        wchar_t text[128] = {};
        GetWindowTextW(dialog, text, 128);
        caption = winui::Utf8(text);
        EXPECT_FALSE(IsWindowEnabled(w.hwnd()));  // modal: the main window takes no input
        test::PressKey(GetFocus(), VK_F3);
        test::PressKey(GetFocus(), VK_ESCAPE);  // "閉じる" is the cancel button
      });
  EXPECT_TRUE(closed);
  EXPECT_EQ(caption, "ﾌｧﾝｸｼｮﾝｷｰの割付");
  EXPECT_EQ(t.state.AssignKind, 0);
  EXPECT_EQ(t.state.FuncKey[2], data);
  EXPECT_EQ(w.lblFunction[2]->Text(), " " + data);
  const std::vector<ShownBox> boxes = {{"F3 ｷｰに割り付けます\rよろしいですか？", 36, kTitle},
                                       {"F3 ｷｰに割り付けました", 64, kTitle}};
  EXPECT_EQ(t.messages.shown, boxes);
  EXPECT_TRUE(IsWindowEnabled(w.hwnd()));
}

class KeyAsignTest : public testing::Test {
 protected:
  std::unique_ptr<frmKeyAsign> Open() {
    return std::make_unique<frmKeyAsign>(
        t_.state, t_.messages,
        [this](int index, const std::string& caption) {
          main_.push_back({index, caption});
        },
        nullptr);
  }
  test::WinEnvironment t_;
  std::vector<std::pair<int, std::string>> main_;  // what reached the main window's labels
};

TEST_F(KeyAsignTest, TheDialogIsBuiltAsDesignedAndShowsWhatIsToBeBound) {
  t_.state.AssignKind = 1;
  t_.state.AssignData = " *.log ";
  t_.state.FuncKey[0] = "C:\\DATA\\*.txt";
  auto d = Open();
  RECT client{};
  GetClientRect(d->hwnd(), &client);
  EXPECT_EQ(client.right, 486);  // 7290 x 5685 twips
  EXPECT_EQ(client.bottom, 379);
  EXPECT_EQ(GetMenu(d->hwnd()), nullptr);
  for (const design::ControlSpec& spec : design::Expand(KeyAsignDesign().controls)) {
    const std::string name = design::ControlName(spec);
    SCOPED_TRACE(name);
    const RECT r = test::PlaceInParent(d->Get<winui::Control>(name)->hwnd());
    EXPECT_EQ(r.left, spec.place.left / 15);
    EXPECT_EQ(r.top, spec.place.top / 15);
    EXPECT_EQ(r.right - r.left, spec.place.width / 15);
  }
  EXPECT_EQ(d->lblMsg[0]->Text(), " ファイル名");
  EXPECT_EQ(d->lblMsg[1]->Text(), " *.log");
  EXPECT_EQ(d->lblFunction[0]->Text(), " C:\\DATA\\*.txt");
  EXPECT_EQ(d->lblFunction[1]->Text(), " 未登録");
  EXPECT_EQ(d->cmdExit->Text(), "閉じる");
}

TEST_F(KeyAsignTest, ABoundKeyAsksToOverwriteAndNoKeepsIt) {
  t_.state.AssignData = "*.log";
  t_.state.FuncKey[2] = "*.txt";
  auto d = Open();
  t_.messages.Answer(mb::kAnswerNo);
  test::PressKey(d->cmdExit->hwnd(), VK_F3, {VK_CONTROL});  // Ctrl makes no difference
  const std::vector<ShownBox> boxes = {{"F3 ｷｰに上書きします\rよろしいですか？", 292, kTitle},
                                       {"割り付けは中断されました", 64, kTitle}};
  EXPECT_EQ(t_.messages.shown, boxes);
  EXPECT_EQ(t_.state.FuncKey[2], "*.txt");
  EXPECT_TRUE(main_.empty());
  // Other keys do nothing in the dialog's key handling.
  test::PressKey(d->cmdExit->hwnd(), 'A');
  EXPECT_EQ(t_.messages.shown.size(), 2u);
}

TEST_F(KeyAsignTest, ATenKeyKeyboardNamesTenKeysAndIgnoresTheEleventh) {
  t_.state.KeyboardKind = 1;
  t_.state.AssignData = "*.txt";
  auto d = Open();
  EXPECT_EQ(d->lblMidasi[4]->Text(), "f･5");
  EXPECT_FALSE(d->lblMidasi[10]->Visible());
  EXPECT_FALSE(d->lblFunction[11]->Visible());
  test::PressKey(d->cmdExit->hwnd(), VK_F11);
  EXPECT_TRUE(t_.messages.shown.empty());
  t_.messages.Answer(mb::kAnswerYes);
  test::PressKey(d->cmdExit->hwnd(), VK_F5);
  ASSERT_EQ(t_.messages.shown.size(), 2u);
  EXPECT_EQ(t_.messages.shown[0].text, "f･5 ｷｰに割り付けます\rよろしいですか？");
  EXPECT_EQ(t_.messages.shown[1].text, "f･5 ｷｰに割り付けました");
  EXPECT_EQ(d->lblFunction[4]->Text(), " *.txt");
  EXPECT_EQ(main_, (std::vector<std::pair<int, std::string>>{{4, " *.txt"}}));
}

TEST_F(KeyAsignTest, EnterEscAndTheCloseBoxCloseTheDialog) {
  for (int key : {VK_RETURN, VK_ESCAPE, 0}) {
    SCOPED_TRACE(key);
    auto d = Open();
    HWND focus = nullptr;
    const bool closed = test::WhileModal([&] { d->ShowModal(); },
                                         [&](HWND dialog) {
                                           focus = GetFocus();
                                           if (key != 0) {
                                             test::PressKey(focus, key);
                                           } else {
                                             PostMessageW(dialog, WM_CLOSE, 0, 0);
                                           }
                                         });
    EXPECT_TRUE(closed);
    EXPECT_EQ(focus, d->cmdExit->hwnd());
    EXPECT_TRUE(d->Destroyed());
    EXPECT_TRUE(t_.messages.shown.empty());
  }
}

}  // namespace
}  // namespace quandor
