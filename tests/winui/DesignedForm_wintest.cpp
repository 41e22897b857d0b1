// SPDX-License-Identifier: MIT
// A Win32 window built from a small design table: the controls in the table's tab order,
// the menu with its hidden entries and their marks, the key preview and the place the table
// asks for, and the task bar by the table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WinFixture.h"
#include "common/DesignTable.h"
#include "support/TestDesign.h"
#include "winui/toolkit/Form.h"

namespace quandor {
namespace {

using namespace design;

using test::kTestDialog;
using test::kTestMain;

// Building, placing and showing are all done in the constructor, so a test can look at the
// finished window at once.
class TestForm : public winui::Form {
 public:
  TestForm(const WindowSpec& spec, HWND owner) {
    Build(spec, WindowCaption(spec), owner, nullptr);
    PlaceAsDesigned();
    ShowWindow(hwnd(), SW_SHOW);
    SetForegroundWindow(hwnd());
    test::Settle();
  }
  std::vector<int> previewed;

 protected:
  // The key code comes by reference and is left unchanged: the form only records the key and does
  // not swallow it.
  void OnPreviewKey(int& keyCode, int /*shift*/) override { previewed.push_back(keyCode); }
};

// The halves are whole numbers, so edges at 0 and 101 give 50. This rounding is why centres are
// compared with a tolerance of 1.
POINT Centre(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(DesignedForm, ControlsAreCreatedInTabOrderThoseWithoutAPlaceLast) {
  const TestForm form(kTestMain, nullptr);
  std::vector<HWND> created;
  // The walk goes through the child windows from the top of the z-order down, the order in which
  // dialog keyboard handling moves the focus with Tab.
  for (HWND child = GetWindow(form.hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    created.push_back(child);
  const std::vector<HWND> expected = {
      form.Get<winui::Control>("caption")->hwnd(), form.Get<winui::Control>("first")->hwnd(),
      form.Get<winui::Control>("second")->hwnd(), form.Get<winui::Control>("noPlaceA")->hwnd(),
      form.Get<winui::Control>("noPlaceB")->hwnd()};
  EXPECT_EQ(created, expected);
}

TEST(DesignedForm, AHiddenEntryIsNotInTheMenuButKeepsItsMark) {
  TestForm form(kTestMain, nullptr);
  HMENU file = GetSubMenu(GetMenu(form.hwnd()), 0);
  ASSERT_EQ(GetMenuItemCount(file), 2);
  // Command 0 stands for an entry that has no place in the menu. Its mark can't be read from
  // Windows, so the form itself has to remember it.
  EXPECT_EQ(form.MenuCommand("item(1)"), 0);
  EXPECT_FALSE(form.Checked("item(1)"));
  form.SetChecked("item(1)", true);
  EXPECT_TRUE(form.Checked("item(1)"));
  form.SetChecked("item(0)", true);
  EXPECT_TRUE(form.Checked("item(0)"));
  const auto shown = static_cast<UINT>(form.MenuCommand("item(0)"));
  // The form's answer alone would not prove that the user sees the mark, so the real menu is asked
  // too. GetMenuState gives -1, with every bit set, for an unknown command: that would pass here
  // but fail the unchecked test below.
  EXPECT_TRUE(GetMenuState(file, shown, MF_BYCOMMAND) & MF_CHECKED);
  form.SetChecked("item(0)", false);
  EXPECT_FALSE(GetMenuState(file, shown, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(form.Checked("item(2)"));  // not checkable: no mark
}

TEST(DesignedForm, KeyPreviewPlaceAndTaskBarFollowTheTable) {
  TestForm owner(kTestMain, nullptr);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner.hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  // The work area leaves out the task bar: with 1040 of 1080 rows free at the top, the middle is
  // 520, not 540.
  const POINT screen{(monitor.rcWork.left + monitor.rcWork.right) / 2,
                     (monitor.rcWork.top + monitor.rcWork.bottom) / 2};
  EXPECT_NEAR(Centre(owner.hwnd()).x, screen.x, 1);
  EXPECT_NEAR(Centre(owner.hwnd()).y, screen.y, 1);
  EXPECT_EQ(GetWindow(owner.hwnd(), GW_OWNER), nullptr);  // in the task bar: nobody's
  test::PressKey(owner.Get<winui::Control>("first")->hwnd(), VK_F5);
  // This table asks for no key preview, so F5 sent to a control leaves the form's record empty.
  EXPECT_TRUE(owner.previewed.empty());

  // The owner is moved off the middle of the screen first; otherwise a dialog centred on the
  // screen would pass as one centred on its owner. SWP_NOSIZE makes the two zeros count for
  // nothing.
  SetWindowPos(owner.hwnd(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  TestForm owned(kTestDialog, owner.hwnd());
  EXPECT_EQ(GetWindow(owned.hwnd(), GW_OWNER), owner.hwnd());
  EXPECT_NEAR(Centre(owned.hwnd()).x, Centre(owner.hwnd()).x, 1);
  EXPECT_NEAR(Centre(owned.hwnd()).y, Centre(owner.hwnd()).y, 1);
  test::PressKey(owned.Get<winui::Control>("first")->hwnd(), VK_F5);
  // The whole record is compared, so a key previewed twice would fail as well as one missed.
  EXPECT_EQ(owned.previewed, std::vector<int>{VK_F5});
}

}  // namespace
}  // namespace quandor
