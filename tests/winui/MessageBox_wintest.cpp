// SPDX-License-Identifier: MIT
// The real MessageBoxW behind the message-box service: the style values as they stand give
// the buttons, the default button and the answers.
#include <gtest/gtest.h>

#include "WinFixture.h"
#include "winui/toolkit/SystemServices.h"

namespace quandor {
namespace {

struct BoxCase {
  int style;
  int focusedButton;  // the control id that has the focus when the box opens
  int enterAnswer;    // what Enter answers
};

TEST(Win32MessageBox, StylesGiveTheirButtonsDefaultAndAnswer) {
  const BoxCase cases[] = {
      {292, IDNO, IDNO},    // question, Yes and No, No the default
      {36, IDYES, IDYES},   // question, Yes and No
      {64, IDOK, IDOK},     // information, OK
      {16, IDOK, IDOK},     // error, OK
  };
  winui::Win32MessageBox boxes;
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.style);
    int focused = 0;
    std::wstring title;
    int answer = 0;
    const bool closed = test::WhileModal(
        [&] { answer = boxes.Show("プログラムを終了します\rよろしいですか？", c.style, "ファイルノルバス"); },
        [&](HWND box) {
          wchar_t text[64] = {};
          GetWindowTextW(box, text, 64);
          title = text;
          focused = GetDlgCtrlID(GetFocus());
          keybd_event(VK_RETURN, 0, 0, 0);
          keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
        });
    EXPECT_TRUE(closed);
    EXPECT_EQ(title, L"ファイルノルバス");
    EXPECT_EQ(focused, c.focusedButton);
    EXPECT_EQ(answer, c.enterAnswer);
  }
}

}  // namespace
}  // namespace quandor
