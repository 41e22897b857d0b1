// SPDX-License-Identifier: MIT
// The settings file as the main window writes it at a first start and at a confirmed close,
// and reads it at the next start.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "qtui/frmQuandorMain.h"
#include "qtui/toolkit/DriveList.h"
#include "qtui/toolkit/FileList.h"
#include "qtui/toolkit/FolderList.h"
#include "qtui/toolkit/PatternBox.h"
#include "support/GuiEnvironment.h"
#include "support/Numbered.h"

namespace quandor::qtui {
namespace {

class SettingsWindowTest : public testing::Test {
 protected:
  std::string IniPath() const { return t_.settingsDir + "/Quandor.Ini"; }
  std::string IniBytes() const {
    std::ifstream in(test::FromUtf8(IniPath()), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }
  void WriteIni(const std::string& bytes) const {
    std::ofstream(test::FromUtf8(IniPath()), std::ios::binary) << bytes;
  }
  static std::string Layout(const std::array<std::string, 12>& keys, const std::string& log,
                            const std::string& lastPath) {
    std::string s = ";ﾉﾙﾊﾞｽﾌﾟﾛｸﾞﾗﾑ InitializeFile\r\n[Function Key]\r\n";
    for (int i = 0; i < 12; ++i) s += test::Numbered("F", i + 1) + "=" + keys[i] + "\r\n";
    return s + "\r\r\n[File]\r\nMakeLogFile=" + log + "\r\nLastPath=" + lastPath + "\r\n";
  }
  // Asks the window to close and answers the question.
  static void Close(frmQuandorMain& w, test::GuiEnvironment& t, int answer) {
    t.messages.Answer(answer);
    w.close();
  }
  test::GuiEnvironment t_;
};

TEST_F(SettingsWindowTest, AFirstStartWritesTheFileAndTheNextStartReadsIt) {
  t_.root.Write("current/a.txt");
  {
    frmQuandorMain w(t_.env, t_.state);
    EXPECT_EQ(IniBytes(), Layout({}, "0", t_.currentDir + "/*.*"));
    for (QLabel* label : w.lblFunction) EXPECT_TRUE(label->text().isEmpty());
    EXPECT_EQ(w.Dir1->path(), t_.currentDir);
    EXPECT_TRUE(t_.messages.shown.empty());
  }
  // Started again from elsewhere, it comes back to the saved folder.
  t_.env.currentDir = t_.programDir;
  SharedState fresh;
  frmQuandorMain w(t_.env, fresh);
  for (QLabel* label : w.lblFunction) EXPECT_EQ(label->text().toStdString(), " 未登録");
  EXPECT_FALSE(w.mnu2[2]->isChecked());
  EXPECT_EQ(w.Dir1->path(), t_.currentDir);
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.*");
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"a.txt"}));
}

TEST_F(SettingsWindowTest, BindingsFolderPatternAndMarkSurviveAConfirmedClose) {
  const std::string data = test::Utf8(t_.root.path() / "データ");
  t_.root.Write("データ/x.txt");
  t_.root.Write("データ/y.log");
  {
    frmQuandorMain w(t_.env, t_.state);
    t_.state.FuncKey[2] = data + "/*.txt";
    t_.state.FuncKey[4] = "*.log";
    w.mnu2_Click(2);
    ASSERT_FALSE(w.Dir1->setPath(data));
    w.txtFileName->setText("  *.txt ");
    Close(w, t_, mb::kAnswerYes);
    EXPECT_FALSE(w.isVisible());
  }
  std::array<std::string, 12> keys{};
  keys[2] = data + "/*.txt";
  keys[4] = "*.log";
  EXPECT_EQ(IniBytes(), Layout(keys, "1", data + "/*.txt"));

  SharedState next;
  frmQuandorMain w(t_.env, next);
  EXPECT_EQ(next.FuncKey, keys);
  EXPECT_EQ(w.lblFunction[2]->text().toStdString(), " " + data + "/*.txt");
  EXPECT_EQ(w.lblFunction[0]->text().toStdString(), " 未登録");
  EXPECT_TRUE(w.mnu2[2]->isChecked());
  EXPECT_EQ(w.Dir1->path(), data);
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.txt");
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"x.txt"}));
}

TEST_F(SettingsWindowTest, NoAtTheCloseLeavesTheFileByteForByte) {
  frmQuandorMain w(t_.env, t_.state);
  w.ShowCentred();
  const std::string before = IniBytes();
  t_.state.FuncKey[0] = "*.c";
  w.txtFileName->setText("*.h");
  Close(w, t_, mb::kAnswerNo);
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(IniBytes(), before);
  Close(w, t_, mb::kAnswerYes);  // Yes writes even when nothing else changed
  EXPECT_NE(IniBytes(), before);
}

TEST_F(SettingsWindowTest, AnEmptyLastPathGoesToTheProgramFolderKeepingThePattern) {
  t_.root.Write("program/quandor");
  WriteIni(Layout({}, "0", ""));
  frmQuandorMain w(t_.env, t_.state);
  EXPECT_EQ(w.Dir1->path(), t_.programDir);
  EXPECT_EQ(w.txtFileName->text().toStdString(), "*.*");
  EXPECT_EQ(w.File1->entries(), (std::vector<std::string>{"quandor"}));
}

TEST_F(SettingsWindowTest, ALastPathEndingInTheSeparatorLeavesThePatternBoxEmpty) {
  WriteIni(Layout({}, "0", t_.programDir + "/"));
  frmQuandorMain w(t_.env, t_.state);
  EXPECT_EQ(w.Dir1->path(), t_.programDir);
  EXPECT_TRUE(w.txtFileName->text().isEmpty());
  EXPECT_TRUE(w.File1->entries().empty());
}

TEST_F(SettingsWindowTest, ATenKeyKeyboardStillReadsAndWritesTheLastTwoKeys) {
  t_.env.keyboardTypeCode = 1;
  std::array<std::string, 12> keys{};
  keys[10] = "*.a";
  keys[11] = "*.b";
  WriteIni(Layout(keys, "0", t_.currentDir + "/*.*"));
  frmQuandorMain w(t_.env, t_.state);
  EXPECT_EQ(w.lblFunction[10]->text().toStdString(), " *.a");
  EXPECT_TRUE(w.lblFunction[10]->isHidden());
  Close(w, t_, mb::kAnswerYes);
  EXPECT_EQ(IniBytes(), Layout(keys, "0", t_.currentDir + "/*.*"));
}

TEST_F(SettingsWindowTest, AFileWithoutTheFileSectionLoadsTheKeysAndKeepsTheBrowser) {
  WriteIni(";x\r\n[Function Key]\r\nF1= *.txt \r\n");
  t_.root.Write("current/k.txt");
  frmQuandorMain w(t_.env, t_.state);
  EXPECT_EQ(t_.state.FuncKey[0], "*.txt");
  EXPECT_EQ(w.lblFunction[0]->text().toStdString(), " *.txt");
  EXPECT_FALSE(w.mnu2[2]->isChecked());
  EXPECT_EQ(w.Dir1->path(), t_.currentDir);
  EXPECT_FALSE(w.GetIniFile());
}

TEST_F(SettingsWindowTest, AFolderThatCannotBeCreatedIsReportedAndTheWindowOpens) {
  t_.root.Write("blocked", "a file where the settings folder should be");
  t_.env.settingsDir = test::Utf8(t_.root.path() / "blocked" / "Quandor");
  frmQuandorMain w(t_.env, t_.state);
  ASSERT_EQ(t_.messages.shown.size(), 1u);
  EXPECT_EQ(t_.messages.shown[0].style, 16);
  EXPECT_EQ(t_.messages.shown[0].text.rfind(
                "設定ファイルを保存できませんでした\r" + t_.env.settingsDir + "/Quandor.Ini\r", 0),
            0u);
  EXPECT_EQ(w.cmbYear->currentText().toStdString(), "2000");
}

}  // namespace
}  // namespace quandor::qtui
