// SPDX-License-Identifier: MIT
// The main job and the browser as a user drives them on Win32: folders opened, a pattern
// typed, files added and removed, the date set and applied; a drive that cannot be read; the
// key preview with the function-key jump.
#include <gtest/gtest.h>
#include "winui/toolkit/Win32.h"

#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <map>
#include <memory>

#include "WinFixture.h"
#include "support/FileProbe.h"
#include "support/ScriptedDriveLetters.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/SystemServices.h"

namespace quandor {
namespace {

using test::ShownBox;
using winui::frmQuandorMain;

class MainJobTest : public testing::Test {
 protected:
  void SetUp() override {
    work_ = t_.currentDir + "\\work";
    for (const char* name : {"a.txt", "b.txt", "c.log", "d.txt"}) {
      t_.root.Write(std::string("current/work/") + name);
    }
  }
  std::unique_ptr<winui::frmQuandorMain> Open() { return t_.OpenMainWindow(); }
  // A notification as the control sends it to the window.
  static void Notify(const winui::Control& control, int code) {
    SendMessageW(GetParent(control.hwnd()), WM_COMMAND, MAKEWPARAM(control.id(), code),
                 reinterpret_cast<LPARAM>(control.hwnd()));
    test::Settle();
  }
  // The mouse's double-click on a row, as the list box receives it.
  static void DoubleClickRow(const winui::TextList& list, int row) {
    RECT r{};
    SendMessageW(list.hwnd(), LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&r));
    const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}) {
      SendMessageW(list.hwnd(), message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, at);
    }
    test::Settle();
  }
  static void OpenFolder(frmQuandorMain& w, const std::string& path) {
    const auto& rows = w.Dir1->RowPaths();
    const auto it = std::find(rows.begin(), rows.end(), path);
    ASSERT_NE(it, rows.end()) << path;
    DoubleClickRow(*w.Dir1, static_cast<int>(it - rows.begin()));
  }
  test::WinEnvironment t_;
  std::string work_;
};

using Names = std::vector<std::string>;

// A folder opened by the user, and one set from code, are each one move: the volumes are asked
// for once, however many steps (the folder list, the drive list following it) need them.
TEST_F(MainJobTest, AFolderChangeAsksForTheVolumesOnce) {
  auto w = Open();
  t_.volumes.listings = 0;
  OpenFolder(*w, work_);
  ASSERT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(t_.volumes.listings, 1);
  t_.volumes.listings = 0;
  ASSERT_FALSE(w->Dir1->SetPath(t_.currentDir));
  EXPECT_EQ(t_.volumes.listings, 1);
  EXPECT_TRUE(t_.messages.shown.empty());
}

// With a network drive whose server is gone and a CD drive beside the one the folders are on,
// a folder change asks no drive its kind, label or remote name: those are asked only when the
// drive list is filled (at start, and when it is opened).
TEST_F(MainJobTest, AFolderChangeAsksNoDriveItsKindOrLabel) {
  test::ScriptedDriveLetters letters;
  const std::string here = t_.currentDir.substr(0, 3);
  letters.Add(here[0], {DriveKind::Fixed, "HERE", {}});
  letters.Add(here[0] == 'Q' ? 'P' : 'Q', {DriveKind::Fixed, "DATA", {}});
  letters.Add(here[0] == 'N' ? 'O' : 'N', {DriveKind::Remote, {}, "\\\\gone\\share"});
  letters.Add(here[0] == 'D' ? 'E' : 'D', {DriveKind::CdRom, {}, {}});
  winui::Win32Volumes volumes(letters);
  t_.env.volumes = &volumes;
  auto w = Open();
  EXPECT_EQ(letters.KindQueries().size(), 4u);
  EXPECT_EQ(letters.LabelQueries().size(), 2u);
  letters.Forget();
  OpenFolder(*w, work_);
  ASSERT_EQ(w->Dir1->Path(), work_);
  ASSERT_FALSE(w->Dir1->SetPath(t_.currentDir));
  EXPECT_TRUE(letters.KindQueries().empty());
  EXPECT_TRUE(letters.LabelQueries().empty());
  EXPECT_TRUE(letters.ConnectionQueries().empty());
  EXPECT_EQ(w->Drive1->Drive(), here);
  // Opening the list fills it: every letter is asked again.
  Notify(*w->Drive1, CBN_DROPDOWN);
  EXPECT_EQ(letters.KindQueries().size(), 4u);
  EXPECT_TRUE(t_.messages.shown.empty());
}

TEST_F(MainJobTest, BrowseChooseAndStampFromTheWindow) {
  test::ScopedTimeZone zone("Asia/Tokyo");
  if (!zone.reason().empty()) GTEST_SKIP() << zone.reason();
  auto w = Open();
  OpenFolder(*w, work_);
  EXPECT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(w->File1->Entries(), (Names{"a.txt", "b.txt", "c.log", "d.txt"}));

  // A typed pattern counts only at Enter; Enter is consumed and the text stays.
  w->txtFileName->SetText(" *.txt ");
  EXPECT_EQ(w->File1->Entries().size(), 4u);
  test::PressKey(w->txtFileName->hwnd(), VK_RETURN);
  EXPECT_EQ(w->txtFileName->Text(), " *.txt ");
  EXPECT_EQ(w->File1->Entries(), (Names{"a.txt", "b.txt", "d.txt"}));

  // Add a.txt and d.txt; afterwards nothing in the file list is selected.
  w->File1->SetSelected(0, true);
  w->File1->SetSelected(2, true);
  test::Click(*w->cmdAdd);
  EXPECT_EQ(w->lstFileList->Entries(), (Names{work_ + "\\a.txt", work_ + "\\d.txt"}));
  EXPECT_TRUE(w->File1->SelectedRows().empty());
  // Add all puts b.txt between them, each path once; a double-click removes b.txt again.
  test::Click(*w->cmdAllAdd);
  ASSERT_EQ(w->lstFileList->Entries(), (Names{work_ + "\\a.txt", work_ + "\\b.txt", work_ + "\\d.txt"}));
  DoubleClickRow(*w->lstFileList, 1);
  EXPECT_EQ(w->lstFileList->Entries(), (Names{work_ + "\\a.txt", work_ + "\\d.txt"}));

  // The date typed into the boxes, then "設定開始" and Yes.
  const char* texts[] = {"2001", "2", "3", "9", "05", "07"};
  for (std::size_t i = 0; i < 6; ++i) SetWindowTextW(w->dateBoxes[i]->hwnd(), winui::Wide(texts[i]).c_str());
  t_.messages.Answer(mb::kAnswerYes);
  test::Click(*w->cmdExec);
  const std::vector<ShownBox> boxes = {
      {"選択された 2 個のファイルの日付を\r2001/02/03 09:05:07 に変更します\rよろしいですか？", 292,
       "ファイルノルバス"},
      {"2 個のファイルの日付を変更しました", 64, "ファイルノルバス"}};
  EXPECT_EQ(t_.messages.shown, boxes);
  EXPECT_TRUE(w->lstFileList->Entries().empty());
  const std::int64_t expected = 981158707;  // 2001-02-03 00:05:07 UTC
  for (const char* name : {"a.txt", "d.txt"}) {
    const test::FileTimes times = test::ReadFileTimes(work_ + "\\" + name);
    EXPECT_EQ(times.writeSeconds, expected) << name;
    EXPECT_EQ(times.accessSeconds, expected) << name;
  }
  EXPECT_NE(test::ReadFileTimes(work_ + "\\b.txt").writeSeconds, expected);
}

TEST_F(MainJobTest, FilesDroppedOnTheChosenListAreAddedOnceAndFoldersLeftOut) {
  auto w = Open();
  const std::string a = work_ + "\\a.txt", d = work_ + "\\d.txt";
  SendMessageW(w->lstFileList->hwnd(), WM_DROPFILES,
               reinterpret_cast<WPARAM>(test::DropOf({d, work_, a, work_ + "\\gone.txt"})), 0);
  test::Settle();
  EXPECT_EQ(w->lstFileList->Entries(), (Names{a, d}));
  SendMessageW(w->lstFileList->hwnd(), WM_DROPFILES, reinterpret_cast<WPARAM>(test::DropOf({a})), 0);
  test::Settle();
  EXPECT_EQ(w->lstFileList->Entries(), (Names{a, d}));
  EXPECT_TRUE(GetWindowLongW(w->lstFileList->hwnd(), GWL_EXSTYLE) & WS_EX_ACCEPTFILES);
}

TEST_F(MainJobTest, ADriveThatCannotBeReadIsReportedAndTheListsGoBack) {
  t_.volumes.MakeUnreadable("Z:\\", test::NotReadyError());
  auto w = Open();
  OpenFolder(*w, work_);
  const std::string drive = w->Drive1->Drive();
  const Names files = w->File1->Entries();
  const auto& roots = w->Drive1->Roots();
  const auto z = std::find(roots.begin(), roots.end(), "Z:\\");
  ASSERT_NE(z, roots.end());

  // The user picks Z: in the drop-down.
  SendMessageW(w->Drive1->hwnd(), CB_SETCURSEL, static_cast<WPARAM>(z - roots.begin()), 0);
  Notify(*w->Drive1, CBN_SELENDOK);
  ASSERT_EQ(t_.messages.shown.size(), 1u);
  EXPECT_EQ(t_.messages.shown[0].style, 16);
  EXPECT_EQ(t_.messages.shown[0].title, "ファイルノルバス");
  EXPECT_FALSE(t_.messages.shown[0].text.empty());  // the platform's text for error 21
  EXPECT_EQ(w->Drive1->Drive(), drive);
  EXPECT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(w->File1->Entries(), files);
  EXPECT_EQ(SendMessageW(w->Drive1->hwnd(), CB_GETCURSEL, 0, 0), 0);
}

// Counts the function keys that reach a control.
LRESULT CALLBACK CountKeys(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                           DWORD_PTR data) {
  if ((message == WM_KEYDOWN || message == WM_SYSKEYDOWN) && wParam >= VK_F1 && wParam <= VK_F12) {
    ++*reinterpret_cast<int*>(data);
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

TEST_F(MainJobTest, TheWindowSeesFunctionKeysFirstAndABoundKeyJumps) {
  t_.state.FuncKey[2] = work_ + "\\*.txt";  // F3: a path spec
  t_.state.FuncKey[3] = "*.log";            // F4: a bare pattern
  t_.state.FuncKey[9] = work_ + "\\d*";     // F10, which comes as a system key
  auto w = Open();
  int reached = 0;
  SetWindowSubclass(w->txtFileName->hwnd(), &CountKeys, 7, reinterpret_cast<DWORD_PTR>(&reached));
  w->txtFileName->Focus();

  test::PressKey(w->txtFileName->hwnd(), VK_F3, {VK_SHIFT});  // Shift makes no difference
  EXPECT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(w->txtFileName->Text(), "*.txt");
  EXPECT_EQ(w->File1->Entries(), (Names{"a.txt", "b.txt", "d.txt"}));
  test::PressKey(w->txtFileName->hwnd(), VK_F4);
  EXPECT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(w->File1->Entries(), (Names{"c.log"}));
  test::PressKey(w->txtFileName->hwnd(), VK_F10);
  EXPECT_EQ(w->File1->Entries(), (Names{"d.txt"}));
  EXPECT_EQ(reached, 0);  // a bound key never reaches the focused control

  test::PressKey(w->txtFileName->hwnd(), VK_F5);  // unbound: the control gets it
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(t_.messages.shown.empty());
  RemoveWindowSubclass(w->txtFileName->hwnd(), &CountKeys, 7);
}

TEST_F(MainJobTest, ATenKeyKeyboardShowsTenRowsAndIgnoresTheEleventhKey) {
  t_.env.keyboardTypeCode = 7;
  t_.state.FuncKey[10] = work_ + "\\*.txt";
  auto w = Open();
  EXPECT_EQ(t_.state.KeyboardKind, 1);
  EXPECT_EQ(w->lblMidasi[0]->Text(), "f･1");
  EXPECT_EQ(w->lblMidasi[9]->Text(), "f･10");
  for (std::size_t i : {10u, 11u}) {
    EXPECT_FALSE(w->lblMidasi[i]->Visible());
    EXPECT_FALSE(w->lblFunction[i]->Visible());
  }
  int reached = 0;
  SetWindowSubclass(w->txtFileName->hwnd(), &CountKeys, 7, reinterpret_cast<DWORD_PTR>(&reached));
  const std::string before = w->Dir1->Path();
  test::PressKey(w->txtFileName->hwnd(), VK_F11);
  EXPECT_EQ(w->Dir1->Path(), before);
  EXPECT_EQ(reached, 1);
  RemoveWindowSubclass(w->txtFileName->hwnd(), &CountKeys, 7);
}

TEST_F(MainJobTest, TheNextStartReadsWhatTheCloseWrote) {
  t_.state.FuncKey[2] = work_ + "\\*.txt";
  {
    auto w = Open();
    OpenFolder(*w, work_);
    w->txtFileName->SetText(" *.log ");
    t_.messages.Answer(mb::kAnswerYes);
    w->RequestClose();
    ASSERT_TRUE(w->Closed());
  }
  SharedState fresh;
  t_.state = fresh;
  auto w = Open();
  EXPECT_EQ(t_.state.FuncKey[2], work_ + "\\*.txt");
  EXPECT_EQ(w->lblFunction[2]->Text(), " " + work_ + "\\*.txt");
  EXPECT_EQ(w->lblFunction[0]->Text(), " 未登録");
  EXPECT_EQ(w->Dir1->Path(), work_);
  EXPECT_EQ(w->txtFileName->Text(), "*.log");
  EXPECT_EQ(w->File1->Entries(), (Names{"c.log"}));
}

}  // namespace
}  // namespace quandor
