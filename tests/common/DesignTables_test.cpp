// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>

#include "about/AboutDesign.h"
#include "common/DesignTable.h"
#include "functionkeys/KeyAsignDesign.h"
#include "mainwindow/MainWindowDesign.h"

namespace quandor {
namespace {

using namespace design;

// Compares the design tables of the three windows with the sizes, captions, places, tab places,
// names, menus and date lists written out here. The tests of controls run Expand over a window's
// table first, because repeated rows such as lblMidasi(11) are separate controls only in its
// result. Find then looks a control up by name, and Caption, AccessibleName or the control's own
// fields give the value to compare. Menus and date lists are read straight from their tables. The
// tests share no state, so they do not depend on their order.
std::vector<std::string> Names(const std::vector<ControlSpec>& controls) {
  std::vector<std::string> names;
  for (const ControlSpec& c : controls) names.push_back(ControlName(c));
  return names;
}

TEST(DesignTables, WindowsHaveTheirClientSizesAndEveryControlLiesInside) {
  const struct {
    const WindowSpec& window;
    int width, height;
    // The count after Expand. The dialog's 31 are its 7 single controls and 2 x 12 panel labels.
    std::size_t controls;
  } windows[] = {
      {MainWindowDesign(), 10740, 7725, 55},  // 29 single controls, 2 x 12 panel labels, 2 lines
      {KeyAsignDesign(), 7290, 5685, 31},
      {AboutDesign(), 5730, 2880, 11},
  };
  for (const auto& w : windows) {
    SCOPED_TRACE(std::string(w.window.name));
    EXPECT_EQ(w.window.clientWidth, w.width);
    EXPECT_EQ(w.window.clientHeight, w.height);
    const std::vector<ControlSpec> controls = Expand(w.window.controls);
    EXPECT_EQ(controls.size(), w.controls);
    const std::vector<std::string> names = Names(controls);
    // A set drops repeats, so equal sizes mean that no name occurs twice. The other tests look
    // controls up by name and need each name to stand for one control.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a name twice";
    for (const ControlSpec& c : controls) {
      // Lines are left out of the bounds only; the count and the check for repeated names above
      // include them.
      if (c.kind == Kind::Line) continue;  // the main window's rule starts left of the edge
      EXPECT_GT(c.place.width, 0) << ControlName(c);
      EXPECT_GE(c.place.left, 0) << ControlName(c);
      // A control may touch the right edge but not pass it: the main window's value labels end at
      // 7665 + 2970 = 10635 of 10740.
      EXPECT_LE(c.place.left + c.place.width, w.width) << ControlName(c);
      EXPECT_LE(c.place.top + c.place.height, w.height) << ControlName(c);
    }
  }
}

// One control's designed caption and place, in twips.
struct Designed {
  const char* name;
  const char* caption;
  // Left, top, width and height, in that order.
  Rect place;
};

// Goes by the expected entries, not by the window's controls, so a control missing from the list
// is not noticed here. An extra one changes the count in the first test instead.
void ExpectDesigned(const WindowSpec& window, std::span<const Designed> designed) {
  const std::vector<ControlSpec> controls = Expand(window.controls);
  for (const Designed& d : designed) {
    SCOPED_TRACE(d.name);
    const ControlSpec* c = Find(controls, d.name);
    // The lines below dereference the pointer. A failed ASSERT leaves only this function: the
    // remaining entries go unchecked, but the calling test carries on.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(Caption(*c), d.caption);
    EXPECT_EQ(c->place, d.place);
  }
}

TEST(DesignTables, EveryControlOfTheMainWindowHasItsCaptionAndPlace) {
  // Holds the 29 single controls. The 24 panel labels follow a formula and are checked in the loop
  // below.
  const Designed designed[] = {
      {"Label1(2)", "ファイル名", {135, 210, 2040, 195}},
      {"txtFileName", "*.*", {120, 450, 2460, 315}},
      {"File1", "", {90, 840, 2490, 3330}},
      {"Label1(1)", "フォルダ", {2700, 210, 2040, 195}},
      {"Dir1", "", {2670, 450, 2490, 3030}},
      {"Label1(0)", "ドライブ", {2700, 3615, 2490, 195}},
      {"Drive1", "", {2670, 3885, 2490, 300}},
      {"cmdAllAdd", "全て一覧に追加 >>", {5265, 1440, 1860, 390}},
      {"cmdAdd", "一覧に追加  >", {5250, 2100, 1860, 390}},
      {"cmdErase", "<  一覧から削除", {5250, 2775, 1860, 390}},
      {"cmdAllErase", "<< 一覧から全て削除", {5265, 3450, 1860, 390}},
      {"Label1(3)", "選択ファイル一覧", {120, 4515, 2040, 195}},
      {"lstFileList", "", {90, 4740, 7005, 2760}},
      {"Label1(11)", "ファンクションキーの割付", {7245, 210, 2040, 195}},
      {"Label1(4)", "設定日時", {7440, 5475, 810, 195}},
      {"cmbYear", "", {7305, 5685, 795, 300}},
      {"Label1(5)", "年", {8100, 5745, 180, 195}},
      {"cmbMonth", "", {8310, 5685, 600, 300}},
      {"Label1(6)", "月", {8895, 5745, 180, 195}},
      {"cmbDay", "", {9135, 5685, 600, 300}},
      {"Label1(7)", "日", {9735, 5745, 180, 195}},
      {"cmbHour", "", {7305, 6015, 600, 300}},
      {"Label1(8)", "時", {7935, 6075, 180, 195}},
      {"cmbMinute", "", {8145, 6015, 600, 300}},
      {"Label1(9)", "分", {8760, 6075, 180, 195}},
      {"cmbSecond", "", {9000, 6015, 600, 300}},
      {"Label1(10)", "秒", {9630, 6075, 180, 195}},
      {"cmdExec", "設定開始", {8760, 6585, 1740, 390}},
      {"cmdExit", "終了", {8760, 7110, 1740, 390}},
  };
  ExpectDesigned(MainWindowDesign(), designed);
  const std::vector<ControlSpec> controls = Expand(MainWindowDesign().controls);
  // The rows are as high as their step of 270, so they touch without a gap: row 0 starts at 435
  // and row 11 at 435 + 2970 = 3405. The columns meet too, as 7215 + 450 = 7665 is where the value
  // labels begin.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const ControlSpec* name = Find(controls, MemberName("lblMidasi", i));
    const ControlSpec* value = Find(controls, MemberName("lblFunction", i));
    ASSERT_TRUE(name && value);
    EXPECT_EQ(name->place, (Rect{7215, 435 + 270 * i, 450, 270}));
    EXPECT_EQ(Caption(*name), "F" + std::to_string(i + 1));
    EXPECT_EQ(name->align, Align::Right);
    EXPECT_EQ(name->border, Border::Single);
    EXPECT_EQ(name->back, Colour::Of(SystemColour::Highlight));
    EXPECT_EQ(value->place, (Rect{7665, 435 + 270 * i, 2970, 270}));
    EXPECT_EQ(value->border, Border::Single);
    EXPECT_EQ(Caption(*value), "");
  }
  const std::pair<const char*, const char*> tips[] = {
      {"cmdAllAdd", "表示されているファイルを全て一覧に追加します"},
      {"cmdAdd", "選択されたファイルを一覧に追加します"},
      {"cmdErase", "選択されたファイルを一覧から削除します"},
      {"cmdAllErase", "選択ファイル一覧を全て削除します"},
  };
  for (const auto& [name, tip] : tips) EXPECT_EQ(Find(controls, name)->tooltip, tip) << name;
  // No button here is a default or cancel button, unlike cmdExit of the dialog and cmdOK of the
  // about window, whose roles the next test checks.
  for (const ControlSpec& c : controls) {
    if (c.kind == Kind::Button) {
      EXPECT_EQ(c.role, ButtonRole::None) << ControlName(c);
    }
  }
}

TEST(DesignTables, EveryControlOfTheDialogAndTheAboutWindowHasItsCaptionAndPlace) {
  const Designed dialog[] = {
      {"Label1(2)", "次のﾃﾞｰﾀをﾌｧﾝｸｼｮﾝｷｰに割り付けます", {120, 120, 3210, 210}},
      {"Label1(3)", "割り付けたいﾌｧﾝｸｼｮﾝｷｰを押してください", {120, 375, 3210, 210}},
      {"Label1(0)", "割り付ける種類：", {255, 855, 1260, 210}},
      {"lblMsg(0)", "", {1515, 855, 2925, 240}},
      {"Label1(1)", "割り付けるﾃﾞｰﾀ：", {255, 1110, 1260, 210}},
      {"lblMsg(1)", "", {1515, 1110, 5445, 240}},
      {"cmdExit", "閉じる", {5205, 5100, 1770, 390}},
  };
  ExpectDesigned(KeyAsignDesign(), dialog);
  const std::vector<ControlSpec> controls = Expand(KeyAsignDesign().controls);
  // The same step of 270 as in the main window, but with 15 twips between the columns: 180 + 465 =
  // 645, and the values start at 660. The last row ends at 4590 + 270 = 4860, above cmdExit at
  // 5100.
  for (int i = 0; i < 12; ++i) {
    SCOPED_TRACE(i);
    const ControlSpec* name = Find(controls, MemberName("lblMidasi", i));
    const ControlSpec* value = Find(controls, MemberName("lblFunction", i));
    ASSERT_TRUE(name && value);
    EXPECT_EQ(name->place, (Rect{180, 1620 + 270 * i, 465, 270}));
    EXPECT_EQ(Caption(*name), "F" + std::to_string(i + 1));
    EXPECT_EQ(value->place, (Rect{660, 1620 + 270 * i, 6300, 270}));
  }
  EXPECT_EQ(Find(controls, "cmdExit")->role, ButtonRole::Cancel);

  const Designed about[] = {
      {"picIcon", "", {315, 495, 480, 480}},
      {"lblDescription", "ファイルノルバスユーティリティ", {1230, 435, 3885, 285}},
      {"lblTitle", "Quandor.Exe  Ver1.00", {1905, 690, 2250, 210}},
      {"Label3", "ｷｰﾎﾞｰﾄﾞ区分：", {1290, 1290, 1170, 195}},
      {"lblKeyboardType", "", {2475, 1290, 2610, 270}},
      {"cmdOK", "OK", {4260, 1920, 1310, 345}},
      {"cmdSysInfo", "ｼｽﾃﾑ情報(&S)...", {4260, 2370, 1310, 345}},
  };
  ExpectDesigned(AboutDesign(), about);
  // The two further lines are ours to word; their places are the design's.
  const std::vector<ControlSpec> aboutControls = Expand(AboutDesign().controls);
  EXPECT_EQ(Find(aboutControls, "Label1")->place, (Rect{150, 2100, 3885, 210}));
  EXPECT_EQ(Find(aboutControls, "Label2")->place, (Rect{1215, 2325, 2685, 210}));
  EXPECT_EQ(Find(aboutControls, "cmdOK")->role, ButtonRole::DefaultAndCancel);
}

TEST(DesignTables, MainWindowTabPlacesAreOneEachAndTheFocusGoesAsDesigned) {
  std::vector<ControlSpec> controls = Expand(MainWindowDesign().controls);
  // The two drawn lines have no place in the tab order. Left in, they would add their own tab
  // values to the list compared below.
  std::erase_if(controls, [](const ControlSpec& c) { return c.kind == Kind::Line; });
  std::vector<int> tabs;
  for (const ControlSpec& c : controls) tabs.push_back(c.tab);
  std::sort(tabs.begin(), tabs.end());
  std::vector<int> expected(53);
  // Comparing the sorted places with 0 to 52 finds a gap, a repeat and a wrong count in one step:
  // 55 controls less 2 lines leave 53 places.
  for (int i = 0; i < 53; ++i) expected[i] = i;
  EXPECT_EQ(tabs, expected);

  // std::sort does not keep equal elements in order, so this order is definite only because the
  // places are distinct, as checked above.
  std::sort(controls.begin(), controls.end(),
            [](const ControlSpec& a, const ControlSpec& b) { return a.tab < b.tab; });
  std::vector<std::string> focusable;
  for (const ControlSpec& c : controls) {
    // Labels hold tab places but do not take the focus. Without the 12 Label1 and 24 panel labels,
    // 17 of the 53 places remain.
    if (c.kind != Kind::Label) focusable.push_back(ControlName(c));
  }
  EXPECT_EQ(focusable, (std::vector<std::string>{
                           "Drive1", "Dir1", "File1", "txtFileName", "cmdAdd", "cmdErase",
                           "lstFileList", "cmbYear", "cmbMonth", "cmbDay", "cmbHour", "cmbMinute",
                           "cmbSecond", "cmdExec", "cmdExit", "cmdAllAdd", "cmdAllErase"}));
}

TEST(DesignTables, KeyPanelRowsStepDownWithKeyNamesAndTabPlaces) {
  const std::vector<ControlSpec> main = Expand(MainWindowDesign().controls);
  const ControlSpec* f12 = Find(main, "lblMidasi(11)");
  ASSERT_NE(f12, nullptr);
  EXPECT_EQ(Caption(*f12), "F12");
  EXPECT_EQ(f12->place, (Rect{7215, 435 + 270 * 11, 450, 270}));
  // The last of the places 0 to 52, so the panel's key names close the tab order.
  EXPECT_EQ(f12->tab, 52);
  EXPECT_EQ(f12->back, Colour::Of(SystemColour::Highlight));
  EXPECT_EQ(f12->align, Align::Right);
  const ControlSpec* value = Find(main, "lblFunction(11)");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->tab, 39);
  EXPECT_EQ(value->border, Border::Single);
  EXPECT_EQ(Caption(*value), "");

  const std::vector<ControlSpec> dialog = Expand(KeyAsignDesign().controls);
  const ControlSpec* f5 = Find(dialog, "lblFunction(4)");
  ASSERT_NE(f5, nullptr);
  // Indexes start at 0 and key numbers at 1: index 4 is the row of F5, at 1620 + 1080 = 2700.
  EXPECT_EQ(f5->place, (Rect{660, 1620 + 270 * 4, 6300, 270}));
  // The rows run from 0 to 11. An index past the last gives a null pointer, not the nearest row.
  EXPECT_EQ(Find(dialog, "lblMidasi(12)"), nullptr);
}

TEST(DesignTables, ListsAndBoxesAreNamedByTheirLabels) {
  const std::vector<ControlSpec> main = Expand(MainWindowDesign().controls);
  const std::pair<const char*, const char*> names[] = {
      {"txtFileName", "ファイル名"},
      {"File1", "ファイル一覧"},  // a name of its own: the label names the pattern box
      {"Dir1", "フォルダ"},
      {"Drive1", "ドライブ"},
      {"lstFileList", "選択ファイル一覧"},
      {"cmbYear", "年"},
      {"cmbMonth", "月"},
      {"cmbDay", "日"},
      {"cmbHour", "時"},
      {"cmbMinute", "分"},
      {"cmbSecond", "秒"},
      {"lblFunction(0)", "F1"},
      {"lblFunction(11)", "F12"},
      {"cmdAdd", "一覧に追加  >"},
  };
  for (const auto& [name, accessible] : names) {
    const ControlSpec* c = Find(main, name);
    ASSERT_NE(c, nullptr) << name;
    // The whole list goes in along with the control, since the name can come from another control:
    // a value label such as lblFunction(0) has an empty caption and is named "F1" by the key label
    // beside it.
    EXPECT_EQ(AccessibleName(main, *c), accessible) << name;
  }
  // Every control but the drawn lines has a name, in all three windows.
  for (const WindowSpec* w : {&MainWindowDesign(), &KeyAsignDesign(), &AboutDesign()}) {
    const std::vector<ControlSpec> controls = Expand(w->controls);
    for (const ControlSpec& c : controls) {
      if (c.kind != Kind::Line) {
        EXPECT_NE(AccessibleName(controls, c), "") << ControlName(c);
      }
    }
  }
  // In each window's tab round no two controls that take the focus share a name.
  for (const WindowSpec* w : {&MainWindowDesign(), &KeyAsignDesign(), &AboutDesign()}) {
    const std::vector<ControlSpec> controls = Expand(w->controls);
    std::map<std::string, std::string> named;
    for (const ControlSpec& c : controls) {
      if (c.tab < 0 || c.kind == Kind::Label || c.kind == Kind::Line || c.kind == Kind::Picture) {
        continue;
      }
      // emplace does not replace an entry that is already there. On a repeat it gives back the
      // earlier one with fresh false, so the message can show both controls and the name they
      // share.
      const auto [at, fresh] = named.emplace(AccessibleName(controls, c), ControlName(c));
      EXPECT_TRUE(fresh) << ControlName(c) << " is named as " << at->second << ": " << at->first;
    }
  }
  const std::vector<ControlSpec> about = Expand(AboutDesign().controls);
  // The caption is "ｼｽﾃﾑ情報(&S)..."; the mark of the access key is dropped and its letter stays.
  EXPECT_EQ(AccessibleName(about, *Find(about, "cmdSysInfo")), "ｼｽﾃﾑ情報(S)...");
  // This label's own caption is empty, so it takes that of Label3.
  EXPECT_EQ(AccessibleName(about, *Find(about, "lblKeyboardType")), "ｷｰﾎﾞｰﾄﾞ区分：");
}

TEST(DesignTables, MenusHideAllButTheQuitShortcut) {
  std::vector<std::string> shortcuts;
  std::vector<std::string> visible;
  for (const MenuSpec& m : MainWindowDesign().menus) {
    // A key of 0 means that the entry has no shortcut.
    if (m.shortcut.key != 0 && m.visible) shortcuts.push_back(ShortcutText(m.shortcut));
    // This is the entry's own flag, with no regard to the menu above it.
    if (m.visible) visible.push_back(MenuName(m));
  }
  EXPECT_EQ(shortcuts, (std::vector<std::string>{"Ctrl+Q"}));
  EXPECT_EQ(visible, (std::vector<std::string>{"mnu0(0)", "mnu1(6)", "mnu0(1)", "mnu2(0)",
                                               "mnu2_0(0)", "mnu2_0(1)", "mnu0(2)", "mnu3(0)"}));
  // Counts the hidden entries as well: 8 of the 16 are visible.
  EXPECT_EQ(MainWindowDesign().menus.size(), 16u);
}

TEST(DesignTables, DateListsHoldTheirChoicesInTheirForms) {
  const std::span<const DateListSpec> lists = MainWindowDateLists();
  // Must stop the test on failure, because the loop below indexes six entries in both arrays.
  ASSERT_EQ(lists.size(), 6u);
  const struct {
    std::size_t count;
    const char* first;
    const char* tenth;
    const char* last;
  } expected[] = {{110, "1990", "1999", "2099"}, {12, " 1", "10", "12"}, {31, " 1", "10", "31"},
                  {24, " 0", " 9", "23"},        {60, "00", "09", "59"}, {60, "00", "09", "59"}};
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(std::string(lists[i].box));
    const std::vector<std::string> choices = DateChoices(lists[i]);
    // Stops before choices[9] is read. The shortest list has 12 entries, so with the right count
    // that index exists.
    ASSERT_EQ(choices.size(), expected[i].count);
    EXPECT_EQ(choices.front(), expected[i].first);
    // Shows where a list begins as well as its form: the tenth month is "10", while the tenth hour
    // is " 9" because hours start at 0.
    EXPECT_EQ(choices[9], expected[i].tenth);
    EXPECT_EQ(choices.back(), expected[i].last);
  }
  // The start texts of 3 February 2000 09:05:07, read through each box's field.
  const StampDate now{2000, 2, 3, 9, 5, 7};
  std::vector<std::string> start;
  // The field is a pointer to a member of StampDate, so each list picks its own part of the date
  // without a switch.
  for (const DateListSpec& l : lists) start.push_back(DateText(l.form, now.*l.field));
  // Year, month, day and hour are filled up with spaces, minute and second with zeros: hour 9
  // gives " 9", minute 5 gives "05".
  EXPECT_EQ(start, (std::vector<std::string>{"2000", " 2", " 3", " 9", "05", "07"}));
  EXPECT_EQ(DateText(DateForm::Year, 987), " 987");  // fewer digits: spaces to four characters
}

}  // namespace
}  // namespace quandor
