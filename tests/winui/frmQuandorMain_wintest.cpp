// SPDX-License-Identifier: MIT
// The main window on Win32: its frame, controls, menus and tab order as designed, the load,
// and the close question.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "WinFixture.h"
#include "common/DesignTable.h"
#include "mainwindow/MainWindowDesign.h"
#include "winui/frmQuandorMain.h"

namespace quandor {
namespace {

using test::ShownBox;
using winui::frmQuandorMain;

const ShownBox kCloseQuestion{"プログラムを終了します\rよろしいですか？", 292, "ファイルノルバス"};

class MainWindowTest : public testing::Test {
 protected:
  std::unique_ptr<winui::frmQuandorMain> Open() { return t_.OpenMainWindow(); }
  test::WinEnvironment t_;
};

std::wstring MenuText(HMENU menu, int position) {
  wchar_t text[128] = {};
  GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
  return text;
}

TEST_F(MainWindowTest, FrameIsFixedWithTheDesignedClientAreaCentredOnTheScreen) {
  auto w = Open();
  RECT client{};
  GetClientRect(w->hwnd(), &client);
  EXPECT_EQ(client.right, 716);  // 10740 x 7725 twips at 96 dpi
  EXPECT_EQ(client.bottom, 515);
  const LONG style = GetWindowLongW(w->hwnd(), GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_FALSE(style & (WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  EXPECT_EQ(w->Caption(), "ファイルノルバスユーティリティ Ver1.0");

  RECT frame{}, work{};
  GetWindowRect(w->hwnd(), &frame);
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  EXPECT_NEAR((frame.left + frame.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((frame.top + frame.bottom) / 2, (work.top + work.bottom) / 2, 1);
  EXPECT_EQ(GetFocus(), w->Drive1->hwnd());
}

TEST_F(MainWindowTest, EveryControlSitsAtItsDesignedPlaceWithItsCaption) {
  auto w = Open();
  for (const design::ControlSpec& spec : design::Expand(MainWindowDesign().controls)) {
    if (spec.kind == design::Kind::Line) continue;
    const std::string name = design::ControlName(spec);
    SCOPED_TRACE(name);
    ASSERT_TRUE(w->Has(name));
    const winui::Control& control = *w->Get<winui::Control>(name);
    const RECT r = test::PlaceInParent(control.hwnd());
    EXPECT_EQ(r.left, spec.place.left / 15);
    EXPECT_EQ(r.top, spec.place.top / 15);
    EXPECT_EQ(r.right - r.left, spec.place.width / 15);
    if (spec.kind == design::Kind::DateBox || spec.kind == design::Kind::DriveList) {
      // A drop-down's closed height is asked for, but the box keeps room for its font: Wine
      // does not shrink the selection field below it (22 pixels for 20 with its font).
      EXPECT_NEAR(r.bottom - r.top, spec.place.height / 15, 2);
    } else {
      EXPECT_EQ(r.bottom - r.top, spec.place.height / 15);
    }
    if (spec.kind == design::Kind::Label && spec.captionFrom == design::CaptionFrom::Text &&
        !spec.caption.empty()) {
      EXPECT_EQ(control.Text(), spec.caption);
    }
    if (!spec.tooltip.empty()) {
      EXPECT_EQ(w->Tips().TextOf(control), spec.tooltip);
    }
  }
  // A few places read off the design, so a wrong table cannot pass by itself.
  const RECT exec = test::PlaceInParent(w->cmdExec->hwnd());
  EXPECT_EQ(exec.left, 584);
  EXPECT_EQ(exec.top, 439);
  EXPECT_EQ(w->cmdAdd->Text(), "一覧に追加  >");
  EXPECT_EQ(w->Tips().TextOf(*w->cmdAllErase), "選択ファイル一覧を全て削除します");
  EXPECT_EQ(w->txtFileName->Text(), "*.*");
  EXPECT_EQ(w->lblMidasi[11]->Text(), "F12");
  EXPECT_TRUE(GetWindowLongW(w->lblMidasi[0]->hwnd(), GWL_STYLE) & SS_RIGHT);
  EXPECT_TRUE(GetWindowLongW(w->lblFunction[0]->hwnd(), GWL_STYLE) & WS_BORDER);
  EXPECT_TRUE(GetWindowLongW(w->File1->hwnd(), GWL_STYLE) & LBS_EXTENDEDSEL);
  EXPECT_TRUE(GetWindowLongW(w->lstFileList->hwnd(), GWL_STYLE) & LBS_EXTENDEDSEL);
  EXPECT_FALSE(GetWindowLongW(w->lstFileList->hwnd(), GWL_STYLE) & LBS_SORT);
}

TEST_F(MainWindowTest, TabMovesThroughTheControlsInTheDesignedOrder) {
  auto w = Open();
  const std::vector<std::string> expected = {
      "Drive1",      "Dir1",    "File1",    "txtFileName", "cmdAdd",      "cmdErase",
      "lstFileList", "cmbYear", "cmbMonth", "cmbDay",      "cmbHour",     "cmbMinute",
      "cmbSecond",   "cmdExec", "cmdExit",  "cmdAllAdd",   "cmdAllErase", "Drive1"};
  std::vector<std::string> order;
  HWND at = w->Drive1->hwnd();
  for (std::size_t i = 0; i < expected.size(); ++i) {
    HWND child = at;
    while (child && GetParent(child) != w->hwnd()) child = GetParent(child);
    std::string name = "?";
    for (const winui::Control* c : w->Controls()) {
      if (c->hwnd() == child) name = c->name();
    }
    order.push_back(name);
    at = GetNextDlgTabItem(w->hwnd(), at, FALSE);
  }
  EXPECT_EQ(order, expected);
}

TEST_F(MainWindowTest, TheFocusComesBackToItsControlWhenTheWindowIsActiveAgain) {
  auto w = Open();
  w->cmdExec->Focus();
  HWND other = CreateWindowExW(0, L"STATIC", L"other", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100,
                               nullptr, nullptr, nullptr, nullptr);
  SetActiveWindow(other);
  test::Settle();
  EXPECT_NE(GetFocus(), w->cmdExec->hwnd());
  SetActiveWindow(w->hwnd());
  test::Settle();
  EXPECT_EQ(GetFocus(), w->cmdExec->hwnd());
  DestroyWindow(other);
}

TEST_F(MainWindowTest, MenuBarShowsOnlyTheVisibleEntriesAndCtrlQAlone) {
  auto w = Open();
  HMENU bar = GetMenu(w->hwnd());
  ASSERT_EQ(GetMenuItemCount(bar), 3);
  EXPECT_EQ(MenuText(bar, 0), L"ﾌｧｲﾙ(&F)");
  EXPECT_EQ(MenuText(bar, 1), L"設定(&S)");
  EXPECT_EQ(MenuText(bar, 2), L"ﾍﾙﾌﾟ(&H)");
  HMENU file = GetSubMenu(bar, 0);
  ASSERT_EQ(GetMenuItemCount(file), 1);  // the hidden entries are not there at all
  EXPECT_EQ(MenuText(file, 0), L"ﾉﾙﾊﾞｽの終了(&Q)\tCtrl+Q");
  HMENU settings = GetSubMenu(bar, 1);
  ASSERT_EQ(GetMenuItemCount(settings), 1);
  EXPECT_EQ(MenuText(settings, 0), L"ﾌｧﾝｸｼｮﾝｷｰ割付");
  HMENU assign = GetSubMenu(settings, 0);
  ASSERT_EQ(GetMenuItemCount(assign), 2);
  EXPECT_EQ(MenuText(assign, 0), L"現在のﾌﾙﾊﾟｽを割り付ける");
  EXPECT_EQ(MenuText(assign, 1), L"現在のﾌｧｲﾙ名を割り付ける");
  EXPECT_EQ(MenuText(GetSubMenu(bar, 2), 0), L"ﾊﾞｰｼﾞｮﾝ情報(&A)");

  // Ctrl+N, Ctrl+O and Ctrl+S do nothing; Ctrl+Q asks the closing question.
  for (int key : {'N', 'O', 'S'}) test::PressKey(w->Drive1->hwnd(), key, {VK_CONTROL});
  EXPECT_TRUE(t_.messages.shown.empty());
  t_.messages.Answer(mb::kAnswerNo);
  test::PressKey(w->Drive1->hwnd(), 'Q', {VK_CONTROL});
  EXPECT_EQ(t_.messages.shown, std::vector<ShownBox>{kCloseQuestion});
  EXPECT_FALSE(w->Closed());
}

TEST_F(MainWindowTest, LoadFillsTheDateBoxesFromOneReadingAndWritesAFirstSettingsFile) {
  auto w = Open();
  const std::vector<std::string> texts = {"2000", " 2", " 3", " 9", "05", "07"};
  const std::vector<int> counts = {110, 12, 31, 24, 60, 60};
  for (std::size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(w->dateBoxes[i]->Text(), texts[i]);
    EXPECT_EQ(w->dateBoxes[i]->ChoiceCount(), counts[i]);
  }
  EXPECT_EQ(w->dateBoxes[0]->Choice(0), "1990");
  EXPECT_EQ(w->dateBoxes[3]->Choice(0), " 0");
  EXPECT_EQ(w->dateBoxes[5]->Choice(59), "59");

  // A first start: the file is written before the window shows, the labels stay blank.
  const std::string bytes = test::ReadBytes(t_.IniPath());
  const std::string last = "\r\nLastPath=" + t_.currentDir + "\\*.*\r\n";
  ASSERT_GE(bytes.size(), last.size());
  EXPECT_EQ(bytes.substr(bytes.size() - last.size()), last);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 18);
  for (const winui::Label* label : w->lblFunction) EXPECT_EQ(label->Text(), "");
  // The etched rule reaches the window's right edge.
  RECT frame{};
  GetWindowRect(w->hwnd(), &frame);
  for (const winui::DrawnLine& line : w->Lines())
    EXPECT_EQ(line.ends.x2 / 15, frame.right - frame.left);
}

TEST_F(MainWindowTest, AYearOutsideTheListIsStillShown) {
  t_.now = {2150, 12, 31, 0, 10, 0};
  auto w = Open();
  EXPECT_EQ(w->dateBoxes[0]->Text(), "2150");
  EXPECT_EQ(w->dateBoxes[3]->Text(), " 0");
  EXPECT_EQ(w->dateBoxes[4]->Text(), "10");
}

TEST_F(MainWindowTest, EveryCloseRequestAsksAndOnlyYesWritesAndCloses) {
  auto w = Open();
  const std::string before = test::ReadBytes(t_.IniPath());
  t_.state.FuncKey[2] = "C:\\DATA\\*.txt";  // a binding made during the run

  // The close box (WM_CLOSE), "終了", and Windows ending the session: No keeps everything.
  t_.messages.Answer(mb::kAnswerNo);
  w->RequestClose();
  t_.messages.Answer(mb::kAnswerNo);
  test::Click(*w->cmdExit);
  t_.messages.Answer(mb::kAnswerNo);
  EXPECT_EQ(SendMessageW(w->hwnd(), WM_QUERYENDSESSION, 0, 0), FALSE);
  EXPECT_EQ(t_.messages.shown, std::vector<ShownBox>(3, kCloseQuestion));
  EXPECT_FALSE(w->Closed());
  EXPECT_EQ(test::ReadBytes(t_.IniPath()), before);

  t_.messages.Answer(mb::kAnswerYes);
  test::Click(*w->cmdExit);
  EXPECT_TRUE(w->Closed());
  const std::string after = test::ReadBytes(t_.IniPath());
  EXPECT_NE(after.find("\r\nF3=C:\\DATA\\*.txt\r\n"), std::string::npos);
}


// A window's text may hold a lone surrogate (typed, pasted, or a Windows name shown): it reaches
// the core and the settings file unchanged, and the next start shows it again, never U+FFFD.
TEST_F(MainWindowTest, ALoneSurrogateInThePatternBoxIsSavedAndComesBackUnchanged) {
  const std::wstring pattern = L"*\xD800.txt";
  {
    auto w = Open();
    SetWindowTextW(w->txtFileName->hwnd(), pattern.c_str());
    t_.messages.Answer(mb::kAnswerYes);
    test::Click(*w->cmdExit);
    ASSERT_TRUE(w->Closed());
  }
  const std::string bytes = test::ReadBytes(t_.IniPath());
  ASSERT_TRUE(bytes.starts_with("\xFF\xFE"));  // no code page holds the pattern
  EXPECT_NE(bytes.find(std::string("*\0\x00\xD8.\0t\0x\0t\0\r\0\n\0", 16)), std::string::npos);
  EXPECT_EQ(bytes.find("\xFD\xFF"), std::string::npos);

  SharedState next;
  winui::frmQuandorMain again(t_.env, next);
  again.ShowCentred();
  test::Settle();
  wchar_t shown[64] = {};
  GetWindowTextW(again.txtFileName->hwnd(), shown, 64);
  EXPECT_EQ(std::wstring(shown), pattern);
}

}  // namespace
}  // namespace quandor
