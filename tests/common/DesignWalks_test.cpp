// SPDX-License-Identifier: MIT
// The readings of the design tables that both front-ends build on: the focus order from the
// tab places, the menu tree with its hidden entries, the caption after the title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about/AboutDesign.h"
#include "common/DesignTable.h"
#include "functionkeys/KeyAsignDesign.h"
#include "mainwindow/MainWindowDesign.h"

namespace quandor {
namespace {

using namespace design;

std::vector<std::string> InTabOrder(std::span<const ControlSpec> table) {
  const std::vector<ControlSpec> controls = Expand(table);
  std::vector<std::string> names;
  for (const std::size_t i : TabOrder(controls)) names.push_back(ControlName(controls[i]));
  return names;
}

TEST(TabOrder, PlacesFirstByTheirNumbersThenTheControlsWithoutOneInTableOrder) {
  constexpr ControlSpec table[] = {
      Control(Kind::Button, "noPlaceA"),
      Control(Kind::Button, "second").Tab(7),
      Control(Kind::Line, "line"),
      Control(Kind::Label, "rows", 0).Tab(2).Rows(2, 100),  // places 2 and 3
      Control(Kind::Button, "noPlaceB"),
      Control(Kind::Button, "first").Tab(0),
  };
  EXPECT_EQ(InTabOrder(table), (std::vector<std::string>{"first", "rows(0)", "rows(1)", "second",
                                                         "noPlaceA", "line", "noPlaceB"}));
  EXPECT_TRUE(TabOrder({}).empty());
}

TEST(TabOrder, OfTheThreeWindows) {
  std::vector<std::string> main = InTabOrder(MainWindowDesign().controls);
  ASSERT_EQ(main.size(), 55u);  // 53 places and the two lines
  EXPECT_EQ(main.front(), "Drive1");
  EXPECT_EQ(main[1], "Dir1");
  EXPECT_EQ(main[52], "lblMidasi(11)");
  EXPECT_EQ(main[53], "Line1(0)");
  // No control of the dialogs has a tab place: the table's order is the focus order.
  EXPECT_EQ(InTabOrder(AboutDesign().controls).back(), "cmdSysInfo");
  EXPECT_EQ(InTabOrder(KeyAsignDesign().controls).back(), "cmdExit");
}

struct Node {
  std::string name;
  std::string parent;  // "" for the bar
  bool opensMenu;
  bool shown;
  friend bool operator==(const Node&, const Node&) = default;
};

std::vector<Node> Tree(std::span<const MenuSpec> table) {
  std::vector<Node> nodes;
  for (const MenuNode& n : MenuTree(table)) {
    nodes.push_back({MenuName(table[n.entry]),
                     n.parent == kMenuBar ? "" : MenuName(table[n.parent]), n.opensMenu, n.shown});
  }
  return nodes;
}

void PrintTo(const Node& n, std::ostream* out) {
  *out << n.name << " in " << n.parent << (n.opensMenu ? " opens" : "")
       << (n.shown ? "" : " hidden");
}

TEST(MenuTree, EachEntryInTheMenuAboveItAndWhatAHiddenMenuHolds) {
  const MenuSpec table[] = {
      Menu("bar", 0, 0, "&A"),
      Menu("a", 0, 1, "item"),
      Menu("a", 1, 1, ""),  // a separator opens nothing, even before deeper entries
      Menu("sub", 0, 2, "orphan"),
      Menu("a", 2, 1, "submenu").Hidden(),
      Menu("sub", 1, 2, "inside a hidden submenu"),
      Menu("a", 3, 1, "after"),
      Menu("bar", 1, 0, "&B"),  // a bar menu without items still opens one
      Menu("bar", 2, 0, "&C"),
      Menu("c", 0, 1, "checked").Checkable().Hidden(),
  };
  EXPECT_EQ(Tree(table), (std::vector<Node>{
                             {"bar(0)", "", true, true},
                             {"a(0)", "bar(0)", false, true},
                             {"a(1)", "bar(0)", false, true},
                             {"a(2)", "bar(0)", true, false},
                             {"sub(1)", "a(2)", false, false},
                             {"a(3)", "bar(0)", false, true},
                             {"bar(1)", "", true, true},
                             {"bar(2)", "", true, true},
                             {"c(0)", "bar(2)", false, false},
                         }));
  // sub(0) stood below a separator, in no menu: it is left out.
}

TEST(MenuTree, OfTheMainWindow) {
  const std::vector<Node> tree = Tree(MainWindowDesign().menus);
  ASSERT_EQ(tree.size(), 16u);
  std::vector<std::string> shown;
  for (const Node& n : tree) {
    if (n.shown) shown.push_back(n.name);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"mnu0(0)", "mnu1(6)", "mnu0(1)", "mnu2(0)",
                                             "mnu2_0(0)", "mnu2_0(1)", "mnu0(2)", "mnu3(0)"}));
  EXPECT_EQ(tree[9], (Node{"mnu2(0)", "mnu0(1)", true, true}));
  EXPECT_EQ(tree[10], (Node{"mnu2_0(0)", "mnu2(0)", false, true}));
  EXPECT_EQ(tree[13], (Node{"mnu2(2)", "mnu0(1)", false, false}));  // the log-file mark
}

TEST(WindowCaption, FollowsTheApplicationTitleWhereTheDesignSaysSo) {
  EXPECT_EQ(WindowCaption(AboutDesign()), "Quandorのﾊﾞｰｼﾞｮﾝ情報");
  EXPECT_EQ(WindowCaption(MainWindowDesign()), "ファイルノルバスユーティリティ Ver1.0");
  EXPECT_EQ(WindowCaption(KeyAsignDesign()), "ﾌｧﾝｸｼｮﾝｷｰの割付");
}

}  // namespace
}  // namespace quandor
