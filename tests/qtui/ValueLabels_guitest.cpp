// SPDX-License-Identifier: MIT
// What a screen reader hears of the value labels: each is named by its key or caption and
// offers its value as its description, changed as soon as the value changes. (Qt's offscreen
// platform has no accessibility bridge, so the change events themselves are not seen here.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <utility>
#include <vector>

#include "qtui/frmAbout.h"
#include "qtui/frmKeyAsign.h"
#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/GuiEnvironment.h"
#include "support/ScriptedSysInfoSystem.h"

namespace quandor::qtui {
namespace {

// The name and the value an assistive tool reads of a widget.
std::pair<std::string, std::string> Heard(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (!iface) return {"?", "?"};
  return {iface->text(QAccessible::Name).toStdString(),
          iface->text(QAccessible::Description).toStdString()};
}

class ValueLabelsTest : public testing::Test {
 protected:
  test::GuiEnvironment t_;
};

TEST_F(ValueLabelsTest, TheBindingsAreHeardWithTheirKeysAndANewOneAtOnceInBothWindows) {
  frmQuandorMain w(t_.env, t_.state);
  t_.state.FuncKey[1] = "*.c";
  w.PutIniFile();
  ASSERT_TRUE(w.GetIniFile());
  EXPECT_EQ(Heard(w.lblFunction[1]), std::make_pair(std::string("F2"), std::string("*.c")));
  EXPECT_EQ(Heard(w.lblFunction[2]), std::make_pair(std::string("F3"), std::string("未登録")));
  EXPECT_EQ(Heard(w.lblFunction[11]), std::make_pair(std::string("F12"), std::string("未登録")));

  w.ShowCentred();
  w.txtFileName->setText("*.txt");
  std::pair<std::string, std::string> inDialog, dataInDialog;
  QTimer::singleShot(0, [&] {
    auto* d = qobject_cast<frmKeyAsign*>(QApplication::activeModalWidget());
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Heard(d->lblFunction[1]), std::make_pair(std::string("F2"), std::string("*.c")));
    dataInDialog = Heard(d->lblMsg[1]);
    t_.messages.Answer(mb::kAnswerYes);
    int key = 114;  // F3
    d->Form_KeyDown(key, 0);
    inDialog = Heard(d->lblFunction[2]);
    d->cmdExit_Click();
  });
  w.mnu2_0_Click(1);
  EXPECT_EQ(dataInDialog, std::make_pair(std::string("割り付けるﾃﾞｰﾀ："), std::string("*.txt")));
  EXPECT_EQ(inDialog, std::make_pair(std::string("F3"), std::string("*.txt")));
  EXPECT_EQ(Heard(w.lblFunction[2]), std::make_pair(std::string("F3"), std::string("*.txt")));
  t_.messages.Answer(mb::kAnswerYes);
  w.close();
}

TEST_F(ValueLabelsTest, ATenKeyPanelNamesEachValueByItsKeysNewName) {
  t_.env.keyboardTypeCode = 1;
  frmQuandorMain w(t_.env, t_.state);
  t_.state.FuncKey[4] = "/data/*.txt";
  w.PutIniFile();
  w.GetIniFile();  // the jump to a missing folder fails; the labels are filled before it
  EXPECT_EQ(Heard(w.lblFunction[4]).first, "f･5");
  EXPECT_EQ(Heard(w.lblFunction[4]).second, "/data/*.txt");
}

TEST_F(ValueLabelsTest, TheDialogsValuesAndTheKeyboardKindAreHeardWithTheirCaptions) {
  t_.state.AssignKind = 0;
  t_.state.AssignData = " /data/*.txt ";
  frmKeyAsign d(t_.state, t_.messages, nullptr, nullptr);
  EXPECT_EQ(Heard(d.lblMsg[0]), std::make_pair(std::string("割り付ける種類："),
                                               std::string("ドライブ＋フォルダ＋ファイル名")));
  EXPECT_EQ(Heard(d.lblMsg[1]),
            std::make_pair(std::string("割り付けるﾃﾞｰﾀ："), std::string("/data/*.txt")));

  test::ScriptedSysInfoSystem system;
  for (std::uint8_t kind : {0, 1}) {
    t_.state.KeyboardKind = kind;
    frmAbout about(t_.state, t_.messages, t_.launcher, nullptr, &system);
    about.Form_Load();
    EXPECT_EQ(Heard(about.lblKeyboardType),
              std::make_pair(
                  std::string("ｷｰﾎﾞｰﾄﾞ区分："),
                  std::string(kind == 0 ? "AT互換機 キーボード" : "PC-9800シリーズ キーボード")));
  }
}

}  // namespace
}  // namespace quandor::qtui
