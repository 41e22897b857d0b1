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
#include "winui/toolkit/Form.h"

namespace quandor {
namespace {

using namespace design;

constexpr ControlSpec kControls[] = {
    Control(Kind::Button, "noPlace").Text("a").At({120, 120, 900, 360}),
    Control(Kind::Button, "second").Text("b").At({120, 600, 900, 360}).Tab(4),
    Control(Kind::Label, "caption").Text("c").At({1200, 120, 900, 240}).Tab(0),
    Control(Kind::Button, "first").Text("d").At({120, 1080, 900, 360}).Tab(1),
};

constexpr MenuSpec kMenus[] = {
    Menu("bar", 0, 0, "&File"),
    Menu("item", 0, 1, "&Shown").Checkable(),
    Menu("item", 1, 1, "Hidden").Checkable().Hidden(),
    Menu("item", 2, 1, "&Quit").Key('Q'),
};

constexpr WindowSpec Spec(bool keyPreview, bool inTaskBar, Placement placement) {
  return {.name = "frmTest",
          .caption = "test",
          .clientWidth = 3000,
          .clientHeight = 1800,
          .keyPreview = keyPreview,
          .inTaskBar = inTaskBar,
          .placement = placement,
          .controls = kControls,
          .menus = kMenus};
}
constexpr WindowSpec kOwned = Spec(true, false, Placement::CentreOwner);
constexpr WindowSpec kOnItsOwn = Spec(false, true, Placement::CentreScreen);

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
  void OnPreviewKey(int& keyCode, int /*shift*/) override { previewed.push_back(keyCode); }
};

POINT Centre(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST(DesignedForm, ControlsAreCreatedInTabOrderThoseWithoutAPlaceLast) {
  const TestForm form(kOnItsOwn, nullptr);
  std::vector<HWND> created;
  for (HWND child = GetWindow(form.hwnd(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    created.push_back(child);
  const std::vector<HWND> expected = {
      form.Get<winui::Control>("caption")->hwnd(), form.Get<winui::Control>("first")->hwnd(),
      form.Get<winui::Control>("second")->hwnd(), form.Get<winui::Control>("noPlace")->hwnd()};
  EXPECT_EQ(created, expected);
}

TEST(DesignedForm, AHiddenEntryIsNotInTheMenuButKeepsItsMark) {
  TestForm form(kOnItsOwn, nullptr);
  HMENU file = GetSubMenu(GetMenu(form.hwnd()), 0);
  ASSERT_EQ(GetMenuItemCount(file), 2);
  EXPECT_EQ(form.MenuCommand("item(1)"), 0);
  EXPECT_FALSE(form.Checked("item(1)"));
  form.SetChecked("item(1)", true);
  EXPECT_TRUE(form.Checked("item(1)"));
  form.SetChecked("item(0)", true);
  EXPECT_TRUE(form.Checked("item(0)"));
  const auto shown = static_cast<UINT>(form.MenuCommand("item(0)"));
  EXPECT_TRUE(GetMenuState(file, shown, MF_BYCOMMAND) & MF_CHECKED);
  form.SetChecked("item(0)", false);
  EXPECT_FALSE(GetMenuState(file, shown, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(form.Checked("item(2)"));  // not checkable: no mark
}

TEST(DesignedForm, KeyPreviewPlaceAndTaskBarFollowTheTable) {
  TestForm owner(kOnItsOwn, nullptr);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(owner.hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const POINT screen{(monitor.rcWork.left + monitor.rcWork.right) / 2,
                     (monitor.rcWork.top + monitor.rcWork.bottom) / 2};
  EXPECT_NEAR(Centre(owner.hwnd()).x, screen.x, 1);
  EXPECT_NEAR(Centre(owner.hwnd()).y, screen.y, 1);
  EXPECT_EQ(GetWindow(owner.hwnd(), GW_OWNER), nullptr);  // in the task bar: nobody's
  test::PressKey(owner.Get<winui::Control>("first")->hwnd(), VK_F5);
  EXPECT_TRUE(owner.previewed.empty());

  SetWindowPos(owner.hwnd(), nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  TestForm owned(kOwned, owner.hwnd());
  EXPECT_EQ(GetWindow(owned.hwnd(), GW_OWNER), owner.hwnd());
  EXPECT_NEAR(Centre(owned.hwnd()).x, Centre(owner.hwnd()).x, 1);
  EXPECT_NEAR(Centre(owned.hwnd()).y, Centre(owner.hwnd()).y, 1);
  test::PressKey(owned.Get<winui::Control>("first")->hwnd(), VK_F5);
  EXPECT_EQ(owned.previewed, std::vector<int>{VK_F5});
}

}  // namespace
}  // namespace quandor
