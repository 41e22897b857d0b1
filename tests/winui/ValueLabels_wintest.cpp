// SPDX-License-Identifier: MIT
// The value labels on Win32: one line each, a value too long for its label ends in an
// ellipsis and shows whole in the label's tooltip, as on Qt.
#include <gtest/gtest.h>

#include <memory>

#include "WinFixture.h"
#include "winui/frmKeyAsign.h"
#include "winui/frmQuandorMain.h"

namespace quandor {
namespace {

const std::string kLong = "C:\\" + std::string(110, 'x') + "\\*.txt";

// One line that ends in an ellipsis where it does not fit: never wrapped.
void ExpectOneLineWithEllipsis(const winui::Label& label) {
  const LONG style = GetWindowLongW(label.hwnd(), GWL_STYLE);
  EXPECT_EQ(style & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
  EXPECT_EQ(style & SS_ELLIPSISMASK, SS_ENDELLIPSIS);
}

TEST(ValueLabels, ALongBindingEndsInAnEllipsisAndShowsWholeInTheTooltip) {
  test::WinEnvironment t;
  winui::frmQuandorMain w(t.env, t.state);
  t.state.FuncKey[1] = kLong;
  t.state.FuncKey[2] = "*.c";
  w.PutIniFile();
  ASSERT_TRUE(w.GetIniFile());
  ASSERT_EQ(w.lblFunction[1]->Text(), " " + kLong);
  for (const winui::Label* label : w.lblFunction) ExpectOneLineWithEllipsis(*label);
  EXPECT_EQ(w.Tips().TextOf(*w.lblFunction[1]), kLong);
  EXPECT_EQ(w.Tips().TextOf(*w.lblFunction[2]), "");
  EXPECT_EQ(w.Tips().TextOf(*w.lblFunction[3]), "");  // " 未登録"
  // The key-name labels stay as they were.
  EXPECT_EQ(GetWindowLongW(w.lblMidasi[1]->hwnd(), GWL_STYLE) & SS_TYPEMASK, SS_RIGHT);

  // A short binding over the long one takes the tooltip away; a long one gives it back.
  w.SetFunctionLabel(1, " *.txt");
  EXPECT_EQ(w.Tips().TextOf(*w.lblFunction[1]), "");
  w.SetFunctionLabel(1, " " + kLong);
  EXPECT_EQ(w.Tips().TextOf(*w.lblFunction[1]), kLong);
}

TEST(ValueLabels, TheDialogsBindingsAndDataDoTheSame) {
  test::WinEnvironment t;
  t.state.FuncKey[0] = kLong;
  t.state.AssignData = kLong + kLong;
  winui::frmKeyAsign d(t.state, t.messages, nullptr, nullptr);
  ExpectOneLineWithEllipsis(*d.lblFunction[0]);
  ExpectOneLineWithEllipsis(*d.lblMsg[1]);
  EXPECT_EQ(d.Tips().TextOf(*d.lblFunction[0]), kLong);
  EXPECT_EQ(d.Tips().TextOf(*d.lblFunction[1]), "");
  EXPECT_EQ(d.Tips().TextOf(*d.lblMsg[1]), kLong + kLong);
  EXPECT_EQ(d.Tips().TextOf(*d.lblMsg[0]), "");
}

}  // namespace
}  // namespace quandor
