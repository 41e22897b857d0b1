// SPDX-License-Identifier: MIT
#include "winui/toolkit/Window.h"

#include "platform/win32/Utf16.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {
namespace {

constexpr wchar_t kClassName[] = L"QuandorWindow";
constexpr int kFirstControlId = 1000;  // clear of IDOK, IDCANCEL and the menu's ids

void RegisterOnce() {
  static const bool done = [] {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = DefWindowProcW;  // replaced per window in CreateTop
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = kClassName;
    return RegisterClassExW(&wc) != 0;
  }();
  (void)done;
}

}  // namespace

std::wstring Wide(const std::string& utf8) { return platform::win32::Widen(utf8); }
std::string Utf8(const std::wstring& wide) { return platform::win32::Narrow(wide); }

// ---- Control --------------------------------------------------------------------------------

bool Control::CreateIn(Window& parent, const char* name, const wchar_t* windowClass,
                       const std::string& text, DWORD style, DWORD exStyle,
                       const TwipsRect& place) {
  name_ = name;
  place_ = place;
  id_ = parent.Attach(*this);
  const RECT r = ToPixels(place, parent.Dpi());
  hwnd_ = CreateWindowExW(exStyle, windowClass, Wide(text).c_str(), style | WS_CHILD | WS_VISIBLE,
                          r.left, r.top, r.right - r.left, r.bottom - r.top, parent.hwnd(),
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(id_)),
                          GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(parent.Font()), FALSE);
  return true;
}

std::string Control::Text() const {
  const int length = GetWindowTextLengthW(hwnd_);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(hwnd_, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return Utf8(text);
}

void Control::SetText(const std::string& text) { SetWindowTextW(hwnd_, Wide(text).c_str()); }
bool Control::Visible() const { return (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VISIBLE) != 0; }
void Control::SetVisible(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE); }
void Control::Focus() { SetFocus(hwnd_); }

void Control::Layout(UINT dpi) {
  const RECT r = ToPixels(place_, dpi);
  SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// ---- Window ---------------------------------------------------------------------------------

Window::~Window() {
  if (hwnd_ && !destroyed_) {
    SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
    DestroyWindow(hwnd_);
  }
  if (font_) DeleteObject(font_);
}

bool Window::CreateTop(const std::string& caption, DWORD style, DWORD exStyle,
                       int clientWidthTwips, int clientHeightTwips, HMENU menu, HWND owner,
                       HICON icon) {
  RegisterOnce();
  style_ = style;
  exStyle_ = exStyle;
  clientWidth_ = clientWidthTwips;
  clientHeight_ = clientHeightTwips;
  hwnd_ = CreateWindowExW(exStyle, kClassName, Wide(caption).c_str(), style, CW_USEDEFAULT,
                          CW_USEDEFAULT, 100, 100, owner, menu, GetModuleHandleW(nullptr), nullptr);
  if (!hwnd_) return false;
  SetWindowLongPtrW(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Window::Procedure));
  if (icon) {
    SendMessageW(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    SendMessageW(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
  dpi_ = WindowDpi(hwnd_);
  MakeFont();
  LayOut(dpi_);
  return true;
}

void Window::MakeFont() {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  LOGFONTW font = metrics.lfMessageFont;
  // The system reports the font at the system's DPI; this window may sit on another screen.
  HDC screen = GetDC(nullptr);
  const int systemDpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  if (systemDpi > 0) font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi_), systemDpi);
  if (font_) DeleteObject(font_);
  font_ = CreateFontIndirectW(&font);
}

void Window::LayOut(UINT dpi) {
  dpi_ = dpi;
  const SIZE outer = OuterSize(TwipsToPx(clientWidth_, dpi), TwipsToPx(clientHeight_, dpi), style_,
                               exStyle_, GetMenu(hwnd_) != nullptr, dpi);
  SetWindowPos(hwnd_, nullptr, 0, 0, outer.cx, outer.cy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (Control* control : controls_) {
    SendMessageW(control->hwnd(), WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    control->Layout(dpi);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

int Window::Attach(Control& control) {
  controls_.push_back(&control);
  return kFirstControlId + static_cast<int>(controls_.size()) - 1;
}

Control* Window::ById(int id) const {
  const int at = id - kFirstControlId;
  return at >= 0 && at < static_cast<int>(controls_.size()) ? controls_[static_cast<std::size_t>(at)]
                                                            : nullptr;
}

Control* Window::Find(const std::string& name) const {
  for (Control* control : controls_) {
    if (control->name() == name) return control;
  }
  return nullptr;
}

std::string Window::Caption() const {
  wchar_t text[512];
  const int length = GetWindowTextW(hwnd_, text, 512);
  return Utf8(std::wstring(text, static_cast<std::size_t>(length > 0 ? length : 0)));
}

void Window::SetCaption(const std::string& text) { SetWindowTextW(hwnd_, Wide(text).c_str()); }

void Window::CentreOver(HWND over) {
  RECT area{};
  if (over) {
    GetWindowRect(over, &area);
  } else {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    GetMonitorInfoW(MonitorFromWindow(hwnd_, MONITOR_DEFAULTTOPRIMARY), &info);
    area = info.rcWork;
  }
  RECT own{};
  GetWindowRect(hwnd_, &own);
  const int width = own.right - own.left;
  const int height = own.bottom - own.top;
  const int left = area.left + ((area.right - area.left) - width) / 2;
  const int top = area.top + ((area.bottom - area.top) - height) / 2;
  SetWindowPos(hwnd_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::RequestClose() { SendMessageW(hwnd_, WM_CLOSE, 0, 0); }

LRESULT Window::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      if (lParam != 0 && id >= kFirstControlId &&
          id - kFirstControlId < static_cast<int>(controls_.size())) {
        controls_[static_cast<std::size_t>(id - kFirstControlId)]->OnCommand(HIWORD(wParam));
      } else {
        OnMenuCommand(id);
      }
      return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
      const auto control = reinterpret_cast<HWND>(lParam);
      for (Control* c : controls_) {
        if (c->hwnd() == control) {
          if (HBRUSH brush = c->OnColor(reinterpret_cast<HDC>(wParam))) {
            return reinterpret_cast<LRESULT>(brush);
          }
          break;
        }
      }
      break;
    }
    case WM_MEASUREITEM: {
      auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
      if (Control* control = ById(static_cast<int>(item->CtlID)); control && control->ItemHeight() > 0) {
        item->itemHeight = static_cast<UINT>(control->ItemHeight());
        return TRUE;
      }
      break;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (Control* control = ById(static_cast<int>(item->CtlID)); control && control->ItemHeight() > 0) {
        control->DrawItem(*item);
        return TRUE;
      }
      break;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(hwnd_, &ps);
      OnPaint(dc);
      EndPaint(hwnd_, &ps);
      return 0;
    }
    case WM_DPICHANGED: {
      const auto* suggested = reinterpret_cast<const RECT*>(lParam);
      SetWindowPos(hwnd_, nullptr, suggested->left, suggested->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      dpi_ = HIWORD(wParam);
      MakeFont();
      LayOut(dpi_);
      return 0;
    }
    case WM_ACTIVATE:
      // As a dialog does: the control that had the focus gets it back when the window is
      // active again (after a message box, another program, a modal window).
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus && IsChild(hwnd_, focus)) lastFocus_ = focus;
      } else if (lastFocus_ && IsWindow(lastFocus_) && IsChild(hwnd_, lastFocus_)) {
        SetFocus(lastFocus_);
        return 0;
      }
      break;
    case WM_CLOSE:
      if (OnClose()) DestroyWindow(hwnd_);
      return 0;
    case WM_SETCURSOR:
      // A control asks its window first: while a volume is waited on, every control shows it.
      if (WaitCursorShown()) {
        SetCursor(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_WAIT)));
        return TRUE;
      }
      break;
    default:
      break;
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    self->destroyed_ = true;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return DefWindowProcW(hwnd, message, wParam, lParam);
  }
  return self->OnMessage(message, wParam, lParam);
}

}  // namespace quandor::winui
