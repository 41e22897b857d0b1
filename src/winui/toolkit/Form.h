#pragma once
// SPDX-License-Identifier: MIT
// A window built from its design table: the frame, the menu bar and every control, created
// in tab order so that the dialog keys move through them as designed, the key preview where
// the design turns it on, the place it opens at. Lines are drawn by the window itself;
// everything else is a Win32 control.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/DesignTable.h"
#include "common/Volumes.h"
#include "winui/toolkit/Controls.h"
#include "winui/toolkit/ChosenList.h"
#include "winui/toolkit/DriveList.h"
#include "winui/toolkit/FileList.h"
#include "winui/toolkit/FolderList.h"
#include "winui/toolkit/Picture.h"
#include "winui/toolkit/Win32.h"
#include "winui/toolkit/Window.h"

namespace quandor::winui {

// A line of the design, drawn on the window's client area.
struct DrawnLine {
  std::string name;
  design::Segment ends;  // twips
  COLORREF colour = 0;
  int width = 1;  // pixels
};

// Draws a line at a DPI, its width scaled from 96 dpi. A level or upright line is a band of
// that width below (or right of) its ends, so two lines one pixel apart both show: an etched
// rule of a grey line over a wider white one stays two-toned.
void PaintLine(HDC dc, const DrawnLine& line, UINT dpi);

class Form : public Window {
 public:
  ~Form() override;

  // The menu entry behind a command id.
  struct MenuEntry {
    std::string name;  // "mnu1"
    int index = 0;
  };

  // A control by its design name, as the kind the caller expects: null when the window has
  // no such control or it is of another kind, so a wrong table entry shows as a null member
  // instead of a control used as what it is not.
  template <typename T>
  T* Get(const std::string& name) const {
    const auto it = controls_.find(name);
    return it == controls_.end() ? nullptr : dynamic_cast<T*>(it->second);
  }
  bool Has(const std::string& name) const { return controls_.count(name) != 0; }
  const Tooltips& Tips() const { return tips_; }
  Tooltips& Tips() { return tips_; }
  std::vector<DrawnLine>& Lines() { return lines_; }
  const design::WindowSpec& Spec() const { return *spec_; }
  // The command id of a menu entry ("mnu1(6)"), 0 when it is not in the menu bar.
  int MenuCommand(const std::string& name) const;
  // The check mark of a checkable menu entry ("mnu2(2)"), kept for a hidden entry too.
  bool Checked(const std::string& name) const;
  void SetChecked(const std::string& name, bool on);

 protected:
  // Builds the window hidden. caption: the window's caption (design::WindowCaption); owner: the
  // window it opens over (a window that is not in the task bar belongs to it); volumes: for
  // the drive and folder lists.
  bool Build(const design::WindowSpec& spec, const std::string& caption, HWND owner,
             VolumeSource* volumes);
  // Places the window where the design opens it: centred on the screen or over its owner.
  void PlaceAsDesigned();
  HWND Owner() const { return owner_; }
  // A menu command, with the entry it belongs to.
  virtual void OnMenu(const MenuEntry& /*entry*/) {}
  // The window's key-down handling, which sees F1..F12 first where the design gives the
  // window a key preview (see MessageLoop).
  virtual void OnPreviewKey(int& /*keyCode*/, int /*shift*/) {}
  void OnMenuCommand(int id) override;
  void OnPaint(HDC dc) override;
  // Enter and Esc by the buttons' roles, and Enter on a focused button presses it.
  void PressDefault();
  void PressCancel();

 private:
  void BuildMenu(const design::WindowSpec& spec);
  Control* Make(const design::ControlSpec& spec, VolumeSource* volumes);
  template <typename T, typename... Args>
  Control* Add(Args&&... args);

  const design::WindowSpec* spec_ = nullptr;
  HWND owner_ = nullptr;
  std::vector<std::unique_ptr<Control>> owned_;
  std::map<std::string, Control*> controls_;
  std::vector<DrawnLine> lines_;
  std::map<int, MenuEntry> menu_;
  std::map<std::string, bool> marks_;  // the checkable entries' check marks, by name
  std::vector<ACCEL> shortcuts_;
  HACCEL accelerators_ = nullptr;
  Tooltips tips_;
  Button* defaultButton_ = nullptr;
  Button* cancelButton_ = nullptr;
};

}  // namespace quandor::winui
