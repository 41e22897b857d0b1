#pragma once
// SPDX-License-Identifier: MIT
// The kinds of control the three windows use, each a small class over a Win32 control.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "functionkeys/KeyPanel.h"
#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

enum class LabelColours {
  System,     // the dialog's own colours
  Selection,  // the system's selection colour behind the selected-text colour
  BlackText,  // black text on the dialog's face
};

struct LabelLook {
  bool border = false;
  bool alignRight = false;
  LabelColours colours = LabelColours::System;
  // A value label (a binding, a value beside its caption): one line that ends with an
  // ellipsis where it does not fit, and the whole value in a tooltip then.
  bool value = false;
};

class Tooltips;

class Label : public Control {
 public:
  bool Create(Window& parent, const char* name, const std::string& caption, const TwipsRect& place,
              const LabelLook& look);
  HBRUSH OnColor(HDC dc) override;

  // A value label's tooltips: where SetValue puts the whole value when it does not fit.
  void SetTips(Tooltips* tips) { tips_ = tips; }
  // Sets a value label's caption; a caption too wide for the label shows its value (the text
  // without the spaces round it) as the label's tooltip, as on Qt.
  void SetValue(const std::string& caption);
  // Whether the caption fits the label's width in the label's font, on one line.
  bool Fits(const std::string& caption) const;

 private:
  LabelColours colours_ = LabelColours::System;
  Tooltips* tips_ = nullptr;
  Window* parent_ = nullptr;
};

// One row of the function-key panel as the core gives it: shown or hidden, the key's name.
void ShowKeyRow(Label& name, Label& value, const KeyPanelRow& row);

class Button : public Control {
 public:
  bool Create(Window& parent, const char* name, const std::string& caption, const TwipsRect& place);
  void OnCommand(int code) override;
  void Click() {
    if (onClick) onClick();
  }

  std::function<void()> onClick;
};

// A one-line text box with key-down and character events that can consume the key.
class TextBox : public Control {
 public:
  bool Create(Window& parent, const char* name, const std::string& text, const TwipsRect& place);

  // Key code (Win32 virtual-key code) and shift state (1 Shift, 2 Ctrl, 4 Alt); set the
  // code to 0 to consume the key.
  std::function<void(int& keyCode, int shift)> onKeyDown;
  std::function<void(int& keyAscii)> onKeyPress;

 private:
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
};

// An editable drop-down box: a text field with a list of choices below it. The field takes
// the whole room between the box's edge and its button, with narrow margins, so a short box
// (the date boxes) shows its values whole; a box that loses the focus shows its text from the
// first character.
class DropDown : public Control {
 public:
  bool Create(Window& parent, const char* name, const TwipsRect& place);
  void AddChoice(const std::string& text);
  int ChoiceCount() const;
  std::string Choice(int index) const;
  // Shows a text; selects the list entry that holds it, when one does.
  void StartOn(const std::string& text);
  void Layout(UINT dpi) override;
  void OnCommand(int code) override;

 private:
  void PlaceField();
  void ShowStart();
  static LRESULT CALLBACK Subclass(HWND, UINT, WPARAM, LPARAM, UINT_PTR, DWORD_PTR);
  UINT dpi_ = kBaseDpi;
};

// Places a combo box so that its closed height is the designed one.
void PlaceComboBox(HWND box, const TwipsRect& place, UINT dpi);

// The shift state of the keyboard now: 1 Shift, 2 Ctrl, 4 Alt.
int ShiftState();

// The tooltips of one window's buttons and value labels. A long text wraps at half the
// screen's width and, with more lines than the screen holds, is cut in the middle
// (common/ScreenText.h: CutToFit).
class Tooltips {
 public:
  ~Tooltips();
  void Add(Window& window, const Control& control, const std::string& text);
  // Gives a control this tooltip text, or none for an empty text.
  void Set(Window& window, const Control& control, const std::string& text);
  HWND hwnd() const { return tooltip_; }
  std::string TextOf(const Control& control) const;

 private:
  std::wstring TipText(Window& window, const std::string& text);
  HWND tooltip_ = nullptr;
  std::vector<std::wstring> texts_;  // kept alive for the tooltip control
};

}  // namespace quandor::winui
