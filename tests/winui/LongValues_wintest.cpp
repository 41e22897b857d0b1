// SPDX-License-Identifier: MIT
// Long values stay readable: a value label's tooltip wraps at half the screen so the whole
// value shows (and a value longer than the screen holds shows its beginning and its end), a
// deep folder's row keeps its name in sight, and the chosen-files list scrolls sideways to
// entries wider than itself.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "WinFixture.h"
#include "common/FuncKeyNames.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

namespace quandor {
namespace {

class LongValueTest : public testing::Test {
 protected:
  std::unique_ptr<winui::frmQuandorMain> Open() { return t_.OpenMainWindow(); }
  test::WinEnvironment t_;
};

RECT WorkArea(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
  return monitor.rcWork;
}

// The size the tip of a control would have, as its tooltip control works it out.
SIZE TipSize(HWND tips, HWND window, const winui::Control& control) {
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = window;
  info.uId = reinterpret_cast<UINT_PTR>(control.hwnd());
  const auto size = static_cast<DWORD>(SendMessageW(tips, TTM_GETBUBBLESIZE, 0,
                                                    reinterpret_cast<LPARAM>(&info)));
  return {LOWORD(size), HIWORD(size)};
}

TEST_F(LongValueTest, AValueLabelsTipWrapsSoTheWholeValueShowsWithinTheScreen) {
  auto w = Open();
  // A binding of 417 characters, as a deep folder gives.
  std::string value = "C:\\";
  while (value.size() < 411) value += "folder_with_a_rather_long_name\\";
  value.resize(411);
  value += "\\*.txt";
  ASSERT_EQ(value.size(), 417u);
  w->SetFunctionLabel(0, ValueLabel(value));
  const HWND tips = w->Tips().hwnd();
  ASSERT_NE(tips, nullptr);
  EXPECT_EQ(w->Tips().TextOf(*w->lblFunction[0]), value);  // whole, as it is
  const RECT work = WorkArea(w->hwnd());
  const int maxWidth = static_cast<int>(SendMessageW(tips, TTM_GETMAXTIPWIDTH, 0, 0));
  EXPECT_GT(maxWidth, 0);
  EXPECT_LE(maxWidth, (work.right - work.left) / 2);
  const SIZE tip = TipSize(tips, w->hwnd(), *w->lblFunction[0]);
  EXPECT_LE(tip.cx, (work.right - work.left) / 2 + 20);  // the tip's own margins besides
  EXPECT_LE(tip.cy, work.bottom - work.top);

  // The profile's longest value: more lines than the screen holds, so its middle is cut.
  const std::string longest = "C:\\" + std::string(32763, 'x') + "\\*.*";
  w->SetFunctionLabel(1, ValueLabel(longest));
  const std::string shown = w->Tips().TextOf(*w->lblFunction[1]);
  EXPECT_LT(shown.size(), static_cast<std::size_t>(INFOTIPSIZE));
  EXPECT_EQ(shown.substr(0, 4), "C:\\x");
  EXPECT_NE(shown.find("…"), std::string::npos);
  EXPECT_EQ(shown.substr(shown.size() - 4), "\\*.*");
  const SIZE cut = TipSize(tips, w->hwnd(), *w->lblFunction[1]);
  EXPECT_LE(cut.cx, (work.right - work.left) / 2 + 20);
  EXPECT_LE(cut.cy, work.bottom - work.top);
}


bool HorizontalBarShown(HWND list) {
  SCROLLBARINFO bar{};
  bar.cbSize = sizeof bar;
  return GetScrollBarInfo(list, OBJID_HSCROLL, &bar) &&
         (bar.rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_UNAVAILABLE)) == 0;
}

int ClientWidth(HWND control) {
  RECT client{};
  GetClientRect(control, &client);
  return client.right - client.left;
}

// An entry wider than the chosen-files list gives the list a horizontal scroll bar that reaches
// the entry's end; once it has gone, the bar goes too.
TEST_F(LongValueTest, TheChosenListScrollsSidewaysToAnEntryWiderThanItself) {
  auto w = Open();
  const HWND list = w->lstFileList->hwnd();
  std::string deep = t_.currentDir;
  while (deep.size() < 300) deep += "\\folder_with_a_rather_long_name";
  w->lstFileList->Add({{t_.currentDir + "\\a.txt"}});
  test::Settle();
  EXPECT_FALSE(HorizontalBarShown(list));
  w->lstFileList->Add({{deep + "\\b.txt", t_.currentDir + "\\c.txt"}});
  test::Settle();
  const int extent = static_cast<int>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0));
  HDC dc = GetDC(list);
  const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  const std::wstring wide = winui::Wide(deep + "\\b.txt");
  SIZE text{};
  GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &text);
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  EXPECT_GE(extent, text.cx);
  EXPECT_GT(extent, ClientWidth(list));
  EXPECT_TRUE(HorizontalBarShown(list));

  // Another entry going leaves the wide one its scroll bar.
  const auto& entries = w->lstFileList->Entries();
  const auto narrow =
      std::find(entries.begin(), entries.end(), t_.currentDir + "\\c.txt") - entries.begin();
  ASSERT_LT(narrow, 3);
  w->lstFileList->RemoveRows({static_cast<std::int16_t>(narrow)});
  test::Settle();
  EXPECT_GE(static_cast<int>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)), text.cx);
  EXPECT_TRUE(HorizontalBarShown(list));

  const auto at = std::find(entries.begin(), entries.end(), deep + "\\b.txt") - entries.begin();
  ASSERT_LT(at, 2);
  w->lstFileList->RemoveRows({static_cast<std::int16_t>(at)});
  test::Settle();
  EXPECT_LE(static_cast<int>(SendMessageW(list, LB_GETHORIZONTALEXTENT, 0, 0)), ClientWidth(list));
  EXPECT_FALSE(HorizontalBarShown(list));
}


// The pixels of a colour in a rectangle of a drawing.
int PixelsOf(HDC dc, const RECT& r, COLORREF colour) {
  int count = 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) count += GetPixel(dc, x, y) == colour;
  }
  return count;
}

// In a folder deeper than the folder list is wide, the open folder's row still shows its name
// whole: as many pixels of the text's colour as the name drawn alone has.
TEST_F(LongValueTest, ADeepFoldersRowKeepsItsNameInSight) {
  const std::string name = "the_open_folder";
  std::string deep = t_.currentDir;
  for (int level = 0; level < 30; ++level) {
    deep += "\\d";
    ASSERT_TRUE(CreateDirectoryW(winui::Wide(deep).c_str(), nullptr));
  }
  deep += "\\" + name;
  ASSERT_TRUE(CreateDirectoryW(winui::Wide(deep).c_str(), nullptr));
  auto w = Open();
  ASSERT_EQ(w->Dir1->SetPath(deep).number, 0);
  test::Settle();
  const HWND list = w->Dir1->hwnd();
  const int row = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
  ASSERT_EQ(w->Dir1->RowPaths()[static_cast<std::size_t>(row)], deep);
  RECT client{}, rowRect{};
  GetClientRect(list, &client);
  SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&rowRect));

  HDC screen = GetDC(list);
  HDC dc = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
  ReleaseDC(list, screen);
  const HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  SendMessageW(list, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_ERASEBKGND);
  // The row's text colour: the selection's or the window's.
  const bool selected = GetPixel(dc, rowRect.right - 1, rowRect.top + 1) == GetSysColor(COLOR_HIGHLIGHT);
  const COLORREF ink = GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
  const int inRow = PixelsOf(dc, rowRect, ink);
  // The name drawn alone, in the list's font and colour, on the row's background.
  const RECT alone{0, 0, client.right, rowRect.bottom - rowRect.top};
  FillRect(dc, &alone, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const HGDIOBJ oldFont =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list, WM_GETFONT, 0, 0)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ink);
  RECT text = alone;
  const std::wstring wide = winui::Wide(name);
  DrawTextW(dc, wide.c_str(), static_cast<int>(wide.size()), &text,
            DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  const int reference = PixelsOf(dc, alone, ink);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(bitmap);
  DeleteDC(dc);
  EXPECT_GT(reference, 20);
  EXPECT_EQ(inRow, reference);
}

}  // namespace
}  // namespace quandor
