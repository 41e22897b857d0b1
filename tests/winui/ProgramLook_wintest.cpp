// SPDX-License-Identifier: MIT
// How the three windows look on Win32: every caption fits its control in the window's font,
// and the About window's etched rule shows both its lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WinFixture.h"
#include "about/AboutDesign.h"
#include "winui/frmAbout.h"
#include "winui/frmKeyAsign.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/MessageLoop.h"
#include "winui/toolkit/Win32.h"

namespace quandor {
namespace {

// A caption as the control draws it: a button's "&" marks the mnemonic ("&&" is one "&").
std::wstring DrawnText(const std::wstring& caption, bool button) {
  if (!button) return caption;
  std::wstring out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == L'&' && i + 1 < caption.size()) ++i;
    out += caption[i];
  }
  return out;
}

struct Measured {
  int text = 0;      // the caption's width in the control's font
  int room = 0;      // the control's client width
  std::string font;  // the font the window asks for, and the face it is drawn in
};

Measured Measure(HWND control, const std::wstring& text) {
  Measured m;
  HDC dc = GetDC(control);
  const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
  LOGFONTW asked{};
  GetObjectW(font, sizeof asked, &asked);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  wchar_t face[LF_FACESIZE] = {};
  GetTextFaceW(dc, LF_FACESIZE, face);
  SelectObject(dc, old);
  ReleaseDC(control, dc);
  RECT client{};
  GetClientRect(control, &client);
  m.text = size.cx;
  m.room = client.right - client.left;
  m.font = winui::Utf8(asked.lfFaceName) + " " + std::to_string(asked.lfHeight) + " drawn in " +
           winui::Utf8(face);
  return m;
}

// Every shown caption of a label fits its client area; a button's leaves a few pixels for
// its frame. A label that is too narrow wraps its caption out of sight.
void ExpectCaptionsFit(const winui::Window& window) {
  int measured = 0;
  for (const winui::Control* control : window.Controls()) {
    const bool button = dynamic_cast<const winui::Button*>(control) != nullptr;
    if (!button && !dynamic_cast<const winui::Label*>(control)) continue;
    const std::wstring caption = winui::Wide(control->Text());
    if (caption.empty() || !control->Visible()) continue;
    const Measured m = Measure(control->hwnd(), DrawnText(caption, button));
    EXPECT_LE(m.text + (button ? 6 : 0), m.room) << window.Caption() << ": " << control->name()
                                                 << " \"" << control->Text() << "\" in " << m.font;
    ++measured;
  }
  EXPECT_GT(measured, 0);
}

class ProgramLookTest : public testing::Test {
 protected:
  test::WinEnvironment t_;
};

TEST_F(ProgramLookTest, EveryCaptionOfTheThreeWindowsFitsItsControl) {
  winui::frmQuandorMain main(t_.env, t_.state);
  main.ShowCentred();
  test::Settle();
  ExpectCaptionsFit(main);
  // Both keyboard kinds: the ten-key names and the longer keyboard caption.
  for (std::uint8_t kind : {0, 1}) {
    SCOPED_TRACE(static_cast<int>(kind));
    t_.state.KeyboardKind = kind;
    t_.state.AssignKind = 0;
    t_.state.AssignData = "C:\\DATA\\*.txt";
    winui::frmKeyAsign assign(t_.state, t_.messages, nullptr, main.hwnd());
    ExpectCaptionsFit(assign);
    winui::frmAbout about(t_.state, t_.messages, t_.launcher, main.hwnd());
    about.Form_Load();
    ExpectCaptionsFit(about);
  }
}

// A date box's text field: its room between the margins and where its first character sits.
struct DateField {
  HWND edit = nullptr;
  int room = 0;       // the client width less both margins
  int leftMargin = 0;
  int firstX = 0;     // where the text's first character is drawn (negative: scrolled off)
};

DateField FieldOf(const winui::DropDown& box) {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  GetComboBoxInfo(box.hwnd(), &info);
  DateField field;
  field.edit = info.hwndItem;
  RECT client{};
  GetClientRect(field.edit, &client);
  const auto margins = static_cast<DWORD>(SendMessageW(field.edit, EM_GETMARGINS, 0, 0));
  field.leftMargin = LOWORD(margins);
  field.room = client.right - client.left - LOWORD(margins) - HIWORD(margins);
  const auto at = SendMessageW(field.edit, EM_POSFROMCHAR, 0, 0);
  field.firstX = static_cast<short>(LOWORD(at));
  return field;
}

// Types text into a control as the keyboard does, one character message at a time.
void Type(HWND control, const std::wstring& text) {
  for (wchar_t c : text) {
    MSG msg{control, WM_CHAR, static_cast<WPARAM>(c), 1, GetTickCount(), {}};
    winui::ProcessMessage(msg);
  }
  test::Settle();
}

// Lays the window out at another DPI, as a move to another screen does.
void ChangeDpi(const winui::Window& window, UINT dpi) {
  RECT place{};
  GetWindowRect(window.hwnd(), &place);
  SendMessageW(window.hwnd(), WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&place));
  test::Settle();
}

// Each date box's field shows its widest choice whole, in the window's font, at 96, 120 and
// 144 dpi; a value typed into it shows whole too, from its first character, while the box has
// the focus and after it has lost it.
TEST_F(ProgramLookTest, EveryDateBoxShowsItsWidestChoiceAndATypedValueWhole) {
  winui::frmQuandorMain main(t_.env, t_.state);
  main.ShowCentred();
  test::Settle();
  // A value of the box's widest form: the year "2027", two digits in the others.
  const std::wstring typed[] = {L"2027", L"12", L"28", L"12", L"5", L"47"};
  for (UINT dpi : {96u, 120u, 144u}) {
    SCOPED_TRACE(dpi);
    ChangeDpi(main, dpi);
    ASSERT_EQ(main.Dpi(), dpi);
    for (std::size_t i = 0; i < main.dateBoxes.size(); ++i) {
      winui::DropDown& box = *main.dateBoxes[i];
      DateField field = FieldOf(box);
      int widest = 0;
      std::string widestChoice;
      for (int c = 0; c < box.ChoiceCount(); ++c) {
        const Measured m = Measure(field.edit, winui::Wide(box.Choice(c)));
        if (m.text > widest) widest = m.text, widestChoice = box.Choice(c);
      }
      const Measured shown = Measure(field.edit, winui::Wide(box.Text()));
      EXPECT_LE(widest, field.room) << box.name() << " \"" << widestChoice << "\" in "
                                    << shown.font;
      // The start's value, from its first character.
      EXPECT_EQ(field.firstX, field.leftMargin) << box.name();

      // A typed value, while the box has the focus and after it has gone.
      box.Focus();
      SendMessageW(field.edit, EM_SETSEL, 0, -1);
      Type(field.edit, typed[i]);
      EXPECT_EQ(box.Text(), winui::Utf8(typed[i]));
      field = FieldOf(box);
      EXPECT_EQ(field.firstX, field.leftMargin) << box.name() << " typed into";
      main.txtFileName->Focus();
      test::Settle();
      field = FieldOf(box);
      EXPECT_EQ(field.firstX, field.leftMargin) << box.name() << " after the focus went";
    }
  }
}

// A value longer than the box (typed past its width) is shown from its first character once
// the box has lost the focus.
TEST_F(ProgramLookTest, ADateBoxThatLosesTheFocusShowsItsTextFromTheFirstCharacter) {
  winui::frmQuandorMain main(t_.env, t_.state);
  main.ShowCentred();
  test::Settle();
  winui::DropDown& hour = *main.dateBoxes[3];
  hour.Focus();
  const HWND edit = FieldOf(hour).edit;
  SendMessageW(edit, EM_SETSEL, 0, -1);
  Type(edit, L"1234567890");
  EXPECT_LT(FieldOf(hour).firstX, FieldOf(hour).leftMargin);  // scrolled to the caret
  main.txtFileName->Focus();
  test::Settle();
  EXPECT_EQ(FieldOf(hour).firstX, FieldOf(hour).leftMargin);
  EXPECT_EQ(hour.Text(), "1234567890");
}

// The colours down one column of a drawing, top to bottom, each run of rows once.
std::vector<COLORREF> ColourRuns(HDC dc, int x, int top, int bottom) {
  std::vector<COLORREF> runs;
  for (int y = top; y < bottom; ++y) {
    const COLORREF c = GetPixel(dc, x, y);
    if (runs.empty() || runs.back() != c) runs.push_back(c);
  }
  return runs;
}

constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// The About window's two rule lines, as its design gives them.
std::vector<winui::DrawnLine> AboutRule() {
  std::vector<winui::DrawnLine> lines;
  for (const design::ControlSpec& spec : design::Expand(AboutDesign().controls)) {
    if (spec.kind != design::Kind::Line) continue;
    lines.push_back({design::ControlName(spec), spec.ends,
                     RGB(spec.fore.red, spec.fore.green, spec.fore.blue), spec.lineWidth});
  }
  return lines;
}

TEST_F(ProgramLookTest, TheAboutWindowsEtchedRuleShowsItsGreyAndItsWhiteLine) {
  winui::frmAbout about(t_.state, t_.messages, t_.launcher, nullptr);
  about.Form_Load();
  ShowWindow(about.hwnd(), SW_SHOWNA);
  UpdateWindow(about.hwnd());
  test::Settle();
  const int x = about.Px(3000);  // clear of every control
  HDC dc = GetDC(about.hwnd());
  const std::vector<COLORREF> runs = ColourRuns(dc, x, about.Px(1740) - 3, about.Px(1755) + 6);
  const COLORREF grey = GetPixel(dc, x, about.Px(1740));
  ReleaseDC(about.hwnd(), dc);
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  EXPECT_EQ(grey, kGrey);
  EXPECT_EQ(runs, (std::vector<COLORREF>{face, kGrey, kWhite, face}));
}

TEST(DrawnLines, TheEtchedRuleKeepsBothLinesAtEveryScale) {
  const std::vector<winui::DrawnLine> rule = AboutRule();
  ASSERT_EQ(rule.size(), 2u);
  for (UINT dpi : {96u, 120u, 144u, 192u}) {
    SCOPED_TRACE(dpi);
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap =
        CreateCompatibleBitmap(screen, winui::TwipsToPx(5730, dpi), winui::TwipsToPx(2880, dpi));
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, winui::TwipsToPx(5730, dpi), winui::TwipsToPx(2880, dpi)};
    FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    for (const winui::DrawnLine& line : rule) winui::PaintLine(dc, line, dpi);
    const int x = winui::TwipsToPx(3000, dpi);
    const std::vector<COLORREF> runs =
        ColourRuns(dc, x, winui::TwipsToPx(1740, dpi) - 3, winui::TwipsToPx(1755, dpi) + 8);
    // The white line is twice as wide as the grey one, give or take the rounding.
    int greyRows = 0, whiteRows = 0;
    for (int y = 0; y < all.bottom; ++y) {
      greyRows += GetPixel(dc, x, y) == kGrey;
      whiteRows += GetPixel(dc, x, y) == kWhite;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EXPECT_EQ(runs, (std::vector<COLORREF>{RGB(0, 0, 0), kGrey, kWhite, RGB(0, 0, 0)}));
    EXPECT_EQ(greyRows, MulDiv(1, static_cast<int>(dpi), 96));
    EXPECT_EQ(whiteRows, MulDiv(2, static_cast<int>(dpi), 96));
  }
}

}  // namespace
}  // namespace quandor
