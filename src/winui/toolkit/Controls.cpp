// SPDX-License-Identifier: MIT
#include "winui/toolkit/Controls.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

#include "common/FuncKeyNames.h"
#include "common/ScreenText.h"

namespace quandor::winui {

int ShiftState() {
  return ((GetKeyState(VK_SHIFT) & 0x8000) ? 1 : 0) | ((GetKeyState(VK_CONTROL) & 0x8000) ? 2 : 0) |
         ((GetKeyState(VK_MENU) & 0x8000) ? 4 : 0);
}

// ---- Label ----------------------------------------------------------------------------------

bool Label::Create(Window& parent, const char* name, const std::string& caption,
                   const TwipsRect& place, const LabelLook& look) {
  colours_ = look.colours;
  parent_ = &parent;
  DWORD style = SS_NOPREFIX | (look.alignRight ? SS_RIGHT : SS_LEFT);
  // SS_NOTIFY: the label takes the mouse, so its tooltip sees it pass.
  if (look.value) style = SS_NOPREFIX | SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS | SS_NOTIFY;
  if (look.border) style |= WS_BORDER;
  return CreateIn(parent, name, L"STATIC", caption, style, 0, place);
}

bool Label::Fits(const std::string& caption) const {
  RECT room{};
  GetClientRect(hwnd(), &room);
  HDC dc = GetDC(hwnd());
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(hwnd(), WM_GETFONT, 0, 0)));
  const std::wstring text = Wide(caption);
  RECT needed{0, 0, 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &needed,
            DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(hwnd(), dc);
  return needed.right - needed.left <= room.right - room.left;
}

void Label::SetValue(const std::string& caption) {
  SetText(caption);
  if (tips_ && parent_) tips_->Set(*parent_, *this, Fits(caption) ? "" : ValueLabelValue(caption));
}

HBRUSH Label::OnColor(HDC dc) {
  switch (colours_) {
    case LabelColours::Selection:
      SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
      SetBkColor(dc, GetSysColor(COLOR_HIGHLIGHT));
      return GetSysColorBrush(COLOR_HIGHLIGHT);
    case LabelColours::BlackText:
      SetTextColor(dc, RGB(0, 0, 0));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      return GetSysColorBrush(COLOR_BTNFACE);
    case LabelColours::System:
      break;
  }
  return nullptr;
}

void ShowKeyRow(Label& name, Label& value, const KeyPanelRow& row) {
  name.SetText(row.name);
  name.SetVisible(row.visible);
  value.SetVisible(row.visible);
}

// ---- Button ---------------------------------------------------------------------------------

bool Button::Create(Window& parent, const char* name, const std::string& caption,
                    const TwipsRect& place) {
  return CreateIn(parent, name, L"BUTTON", caption, BS_PUSHBUTTON | WS_TABSTOP, 0, place);
}

void Button::OnCommand(int code) {
  if (code == BN_CLICKED) Click();
}

// ---- TextBox --------------------------------------------------------------------------------

bool TextBox::Create(Window& parent, const char* name, const std::string& text,
                     const TwipsRect& place) {
  if (!CreateIn(parent, name, L"EDIT", text, ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, place))
    return false;
  return SetWindowSubclass(hwnd(), &TextBox::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) != 0;
}

LRESULT CALLBACK TextBox::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR data) {
  auto* self = reinterpret_cast<TextBox*>(data);
  switch (message) {
    case WM_GETDLGCODE:
      // Enter must reach the box's key-down event, not the dialog manager.
      if (lParam && reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
          reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN) {
        return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
      }
      break;
    case WM_KEYDOWN:
      if (self->onKeyDown) {
        int keyCode = static_cast<int>(wParam);
        self->onKeyDown(keyCode, ShiftState());
        if (keyCode == 0) return 0;
      }
      break;
    case WM_CHAR:
      if (self->onKeyPress) {
        int character = static_cast<int>(wParam);
        self->onKeyPress(character);
        if (character == 0) return 0;
        wParam = static_cast<WPARAM>(character);
      }
      break;
    case WM_NCDESTROY:
      RemoveWindowSubclass(hwnd, &TextBox::Subclass, 1);
      break;
    default:
      break;
  }
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---- DropDown -------------------------------------------------------------------------------

bool DropDown::Create(Window& parent, const char* name, const TwipsRect& place) {
  if (!CreateIn(parent, name, L"COMBOBOX", "",
                CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, 0, place))
    return false;
  if (!SetWindowSubclass(hwnd(), &DropDown::Subclass, 1, reinterpret_cast<DWORD_PTR>(this))) {
    return false;
  }
  Layout(parent.Dpi());
  return true;
}

namespace {
// Posted to a drop-down box whose field lost the focus.
constexpr UINT kShowStart = WM_APP + 42;
}  // namespace

void DropDown::PlaceField() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(hwnd(), &info) || !info.hwndItem) return;
  // The system leaves a pixel of padding inside the box's edge and before the button, and
  // margins of two or three pixels in the field: a date box, narrow by design, would cut its
  // values or scroll them. The field spans the edge to the button, with one pixel (scaled)
  // of margin on each side for the caret.
  const int edge = GetSystemMetrics(SM_CXEDGE);
  const RECT field{edge, info.rcItem.top, info.rcButton.left, info.rcItem.bottom};
  if (field.right <= field.left) return;
  SetWindowPos(info.hwndItem, nullptr, field.left, field.top, field.right - field.left,
               field.bottom - field.top, SWP_NOZORDER | SWP_NOACTIVATE);
  const int margin = MulDiv(1, static_cast<int>(dpi_), static_cast<int>(kBaseDpi));
  SendMessageW(info.hwndItem, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN,
               MAKELPARAM(margin, margin));
}

LRESULT CALLBACK DropDown::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                    UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<DropDown*>(data);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, &DropDown::Subclass, 1);
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  if (message == kShowStart) {
    self->ShowStart();
    return 0;
  }
  const LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
  // The box places its field again (and the field takes its font's margins) on each of these.
  if (message == WM_SIZE || message == WM_SETFONT || message == CB_SETITEMHEIGHT) {
    self->PlaceField();
  }
  return result;
}

void DropDown::OnCommand(int code) {
  if (code == CBN_SETFOCUS) {
    // Entered, by Tab or otherwise, the box offers its whole text for replacing, as a dialog's
    // edit box does; the system's box does so only the first time. A click then places the
    // caret where it falls.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (GetComboBoxInfo(hwnd(), &info) && info.hwndItem) {
      SendMessageW(info.hwndItem, EM_SETSEL, 0, -1);
    }
  }
  // After the focus has gone (the box tells of it in the middle of the change): see ShowStart.
  if (code == CBN_KILLFOCUS) PostMessageW(hwnd(), kShowStart, 0, 0);
}

void DropDown::ShowStart() {
  COMBOBOXINFO info{};
  info.cbSize = sizeof info;
  if (!GetComboBoxInfo(hwnd(), &info) || !info.hwndItem) return;
  const HWND focus = GetFocus();
  if (focus == hwnd() || (focus && IsChild(hwnd(), focus))) return;  // back in the box already
  // The field stays scrolled where the caret was: bring its first character back. A field
  // that shows it already is left as it is (its caret and selection are the box's).
  const auto first = SendMessageW(info.hwndItem, EM_POSFROMCHAR, 0, 0);
  const int left = LOWORD(SendMessageW(info.hwndItem, EM_GETMARGINS, 0, 0));
  if (first == -1 || static_cast<short>(LOWORD(first)) >= left) return;
  SendMessageW(info.hwndItem, EM_SETSEL, 0, 0);
  SendMessageW(info.hwndItem, EM_SCROLLCARET, 0, 0);
}

void PlaceComboBox(HWND box, const TwipsRect& place, UINT dpi) {
  // The designed height is the closed box; the open list hangs below it. The closed height
  // follows the selection field's height (and a move sets that back from the font), so the
  // field is set last, until the box has its height; a few rounds settle any rounding.
  const RECT r = ToPixels(place, dpi);
  const int closed = r.bottom - r.top;
  SetWindowPos(box, nullptr, r.left, r.top, r.right - r.left, closed + TwipsToPx(2400, dpi),
               SWP_NOZORDER | SWP_NOACTIVATE);
  for (int round = 0; round < 3; ++round) {
    RECT now{};
    GetWindowRect(box, &now);
    const int excess = (now.bottom - now.top) - closed;
    const auto field = SendMessageW(box, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0);
    if (excess == 0 || field == CB_ERR || field - excess <= 0) break;
    SendMessageW(box, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), field - excess);
  }
}

void DropDown::Layout(UINT dpi) {
  dpi_ = dpi;
  PlaceComboBox(hwnd(), place(), dpi);
  PlaceField();
}

void DropDown::AddChoice(const std::string& text) {
  SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

int DropDown::ChoiceCount() const {
  return static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0));
}

std::string DropDown::Choice(int index) const {
  const auto length = SendMessageW(hwnd(), CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
  if (length == CB_ERR) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  SendMessageW(hwnd(), CB_GETLBTEXT, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return Utf8(text);
}

void DropDown::StartOn(const std::string& text) {
  const std::wstring wide = Wide(text);
  const auto index = SendMessageW(hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                  reinterpret_cast<LPARAM>(wide.c_str()));
  // The search ignores case; the entry must hold the text exactly.
  if (index != CB_ERR && Choice(static_cast<int>(index)) == text) {
    SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
  }
  SetWindowTextW(hwnd(), wide.c_str());
}

// ---- Tooltips -------------------------------------------------------------------------------

Tooltips::~Tooltips() {
  if (tooltip_) DestroyWindow(tooltip_);
}

namespace {

// A tip's room on the window's screen, in the window's font; its lines wrap at `maxWidth`.
TextRoom TipRoomOf(const Window& window, int& maxWidth) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window.hwnd(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const RECT& work = monitor.rcWork;
  HDC dc = GetDC(window.hwnd());
  const HGDIOBJ old = SelectObject(dc, window.Font());
  SIZE digit{};
  GetTextExtentPoint32W(dc, L"0", 1, &digit);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(window.hwnd(), dc);
  maxWidth = (work.right - work.left) / 2;
  return TipRoom(work.right - work.left, work.bottom - work.top, digit.cx,
                 metrics.tmHeight + metrics.tmExternalLeading);
}

}  // namespace

// A long value wraps at half the screen's width (a tip is one line to the screen's edge
// otherwise), and a value with more lines than the screen holds shows its beginning and end.
std::wstring Tooltips::TipText(Window& window, const std::string& text) {
  int maxWidth = 0;
  TextRoom room = TipRoomOf(window, maxWidth);
  // A tooltip control keeps at most INFOTIPSIZE characters of a text, CR LF included.
  room.lines = std::min(room.lines, (INFOTIPSIZE - 1) / (room.columns + 2));
  SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, maxWidth);
  // The tip breaks its lines at CR LF.
  const std::string cut = CutToFit(text, room);
  std::string shown;
  for (std::size_t i = 0; i < cut.size(); ++i) {
    if (cut[i] != '\r' && cut[i] != '\n') {
      shown += cut[i];
      continue;
    }
    shown += "\r\n";
    if (cut[i] == '\r' && i + 1 < cut.size() && cut[i + 1] == '\n') ++i;
  }
  return Wide(shown);
}

void Tooltips::Add(Window& window, const Control& control, const std::string& text) {
  if (!tooltip_) {
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                               window.hwnd(), nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!tooltip_) return;
    SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(window.Font()), FALSE);
  }
  texts_.push_back(TipText(window, text));
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  info.hwnd = window.hwnd();
  info.uId = reinterpret_cast<UINT_PTR>(control.hwnd());
  info.lpszText = texts_.back().data();
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
}

void Tooltips::Set(Window& window, const Control& control, const std::string& text) {
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = window.hwnd();
  info.uId = reinterpret_cast<UINT_PTR>(control.hwnd());
  const bool has =
      tooltip_ && SendMessageW(tooltip_, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info)) != 0;
  if (text.empty()) {
    if (has) SendMessageW(tooltip_, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    return;
  }
  if (!has) {
    Add(window, control, text);
    return;
  }
  std::wstring wide = TipText(window, text);
  info.lpszText = wide.data();
  SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
}

std::string Tooltips::TextOf(const Control& control) const {
  if (!tooltip_) return {};
  std::wstring text(65536, L'\0');
  TTTOOLINFOW info{};
  info.cbSize = sizeof info;
  info.hwnd = GetParent(control.hwnd());
  info.uId = reinterpret_cast<UINT_PTR>(control.hwnd());
  info.lpszText = text.data();
  SendMessageW(tooltip_, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&info));
  text.resize(wcslen(text.c_str()));
  return Utf8(text);
}

}  // namespace quandor::winui
