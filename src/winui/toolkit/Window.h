#pragma once
// SPDX-License-Identifier: MIT
// A top-level window whose window procedure dispatches to members, and the controls on it.
// Every control remembers its place in twips so the window can lay itself out again when its
// DPI changes (another monitor).
#include "winui/toolkit/Win32.h"

#include <string>
#include <vector>

#include "winui/toolkit/Dpi.h"

namespace quandor::winui {

class Window;

// One child control over an HWND. The window hands it the notifications it sends.
class Control {
 public:
  Control() = default;
  virtual ~Control() = default;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  HWND hwnd() const { return hwnd_; }
  int id() const { return id_; }
  const std::string& name() const { return name_; }
  const TwipsRect& place() const { return place_; }

  std::string Text() const;
  void SetText(const std::string& text);
  bool Visible() const;
  void SetVisible(bool visible);
  void Focus();

  // WM_COMMAND notifications (BN_CLICKED, LBN_DBLCLK, ...).
  virtual void OnCommand(int /*code*/) {}
  // WM_CTLCOLOR*: a brush to paint with, or null for the system's colours.
  virtual HBRUSH OnColor(HDC /*dc*/) { return nullptr; }
  // Moves the control to its place at the given DPI.
  virtual void Layout(UINT dpi);
  // Owner-drawn controls: the height of an item (0: not owner-drawn), and drawing one.
  virtual int ItemHeight() const { return 0; }
  virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}

 protected:
  bool CreateIn(Window& parent, const char* name, const wchar_t* windowClass,
                const std::string& text, DWORD style, DWORD exStyle, const TwipsRect& place);

 private:
  HWND hwnd_ = nullptr;
  int id_ = 0;
  std::string name_;
  TwipsRect place_;
};

class Window {
 public:
  Window() = default;
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  HWND hwnd() const { return hwnd_; }
  UINT Dpi() const { return dpi_; }
  int Px(int twips) const { return TwipsToPx(twips, dpi_); }
  // True once the window has been destroyed (a modal loop ends then).
  bool Destroyed() const { return destroyed_; }

  std::string Caption() const;
  void SetCaption(const std::string& text);

  // Centres the window over another (null: the screen's work area).
  void CentreOver(HWND over);
  // Asks the window to close, as its close box does.
  void RequestClose();

  // The controls in creation order, which is the tab order.
  const std::vector<Control*>& Controls() const { return controls_; }
  // A control by its design name ("cmdExec", "lblMidasi(3)"); null when there is none.
  Control* Find(const std::string& name) const;

  // The font every control uses: the system's message font at this window's DPI.
  HFONT Font() const { return font_; }

 protected:
  // Creates the window with a client area of the given twips, hidden.
  bool CreateTop(const std::string& caption, DWORD style, DWORD exStyle, int clientWidthTwips,
                 int clientHeightTwips, HMENU menu, HWND owner, HICON icon);
  virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
  // The close box, Alt+F4, the system menu or Windows itself asked to close. Return false to
  // keep the window open.
  virtual bool OnClose() { return true; }
  virtual void OnPaint(HDC /*dc*/) {}
  // WM_COMMAND that no control claims: menu entries, accelerators, IDOK and IDCANCEL.
  virtual void OnMenuCommand(int /*id*/) {}

 private:
  friend class Control;
  int Attach(Control& control);
  Control* ById(int id) const;
  void LayOut(UINT dpi);
  void MakeFont();
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  HWND hwnd_ = nullptr;
  UINT dpi_ = kBaseDpi;
  int clientWidth_ = 0, clientHeight_ = 0;  // twips
  DWORD style_ = 0, exStyle_ = 0;
  HFONT font_ = nullptr;
  HWND lastFocus_ = nullptr;  // the focused control when the window was last deactivated
  bool destroyed_ = false;
  std::vector<Control*> controls_;
};

// UTF-8 and the W calls' UTF-16.
std::wstring Wide(const std::string& utf8);
std::string Utf8(const std::wstring& wide);

}  // namespace quandor::winui
