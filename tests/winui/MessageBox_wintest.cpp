// SPDX-License-Identifier: MIT
// The real MessageBoxW behind the message-box service: the style values as they stand give
// the buttons, the default button and the answers.
#include <gtest/gtest.h>

#include "WinFixture.h"
#include "common/ScreenText.h"
#include "winui/toolkit/Window.h"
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


void EmptyClipboardOf(HWND owner) {
  if (!OpenClipboard(owner)) return;
  EmptyClipboard();
  CloseClipboard();
}

// The clipboard's text, "" when it holds none.
std::wstring ClipboardText() {
  std::wstring text;
  if (!OpenClipboard(nullptr)) return text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* at = static_cast<const wchar_t*>(GlobalLock(data))) {
      text = at;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

// A megabyte binding that cannot be reached: the box fits the screen with its button, shows
// the beginning and the end of the text, and Ctrl+C in it copies the whole text.
TEST(Win32MessageBox, AVeryLongTextFitsTheScreenAndCtrlCCopiesItWhole) {
  std::string value = "C:\\";
  while (value.size() < (1u << 20)) value += "folder_with_a_rather_long_name\\";
  value += "*.*";
  const std::string text = "ファンクションキーに割り付けられた場所に移動できません\r" + value;
  winui::Win32MessageBox boxes;
  RECT box{}, button{}, work{};
  std::wstring shown, copied;
  const bool closed = test::WhileModal(
      [&] { boxes.Show(text, 16, "ファイルノルバス"); },
      [&](HWND active) {
        GetWindowRect(active, &box);
        GetWindowRect(GetDlgItem(active, IDOK), &button);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(active, MONITOR_DEFAULTTOPRIMARY), &monitor);
        work = monitor.rcWork;
        // The text the box shows is its static control's.
        for (HWND child = GetWindow(active, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
          wchar_t kind[16] = {};
          GetClassNameW(child, kind, 16);
          const int length = GetWindowTextLengthW(child);
          if (lstrcmpiW(kind, L"Static") == 0 && length > 0) {
            shown.assign(static_cast<std::size_t>(length) + 1, L'\0');
            shown.resize(static_cast<std::size_t>(GetWindowTextW(child, shown.data(), length + 1)));
          }
        }
        EmptyClipboardOf(active);
        keybd_event(VK_CONTROL, 0, 0, 0);
        keybd_event('C', 0, 0, 0);
        keybd_event('C', 0, KEYEVENTF_KEYUP, 0);
        keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
        test::Settle();
        copied = ClipboardText();
        keybd_event(VK_RETURN, 0, 0, 0);
        keybd_event(VK_RETURN, 0, KEYEVENTF_KEYUP, 0);
      });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(Inside(box, work)) << box.left << "," << box.top << " " << box.right << ","
                                 << box.bottom;
  EXPECT_TRUE(Inside(button, work));
  EXPECT_LT(shown.size(), 20'000u);
  std::wstring unbroken = shown;  // the box's text without the rows it was broken into
  std::erase(unbroken, L'\r');
  EXPECT_EQ(unbroken.substr(0, 27), L"ファンクションキーに割り付けられた場所に移動できません");
  EXPECT_NE(shown.find(L"…"), std::wstring::npos);
  EXPECT_EQ(shown.substr(shown.size() - 3), L"*.*");
  EXPECT_EQ(copied, winui::Wide(CopiedBoxText("ファイルノルバス", text, {"OK"})));
}

}  // namespace
}  // namespace quandor
