// SPDX-License-Identifier: MIT
#include "winui/toolkit/Form.h"

#include <algorithm>
#include <vector>

#include "winui/toolkit/MessageLoop.h"

namespace quandor::winui {
namespace {

using design::Kind;

// BuildMenu counts up before it uses an id, so the first entry gets 101. The range has to stay
// clear of IDOK (1) and IDCANCEL (2), which OnMenuCommand takes for Enter and Esc.
constexpr int kFirstMenuId = 100;

// The fallback is a COLOR_ index, not a colour value; it serves a design colour left at its
// default.
COLORREF ColourOf(const design::Colour& colour, int fallback) {
  switch (colour.source) {
    case design::Colour::Source::System:
      return GetSysColor(static_cast<int>(colour.system));
    case design::Colour::Source::Fixed:
      return RGB(colour.red, colour.green, colour.blue);
    case design::Colour::Source::Default:
      break;
  }
  return GetSysColor(fallback);
}

TwipsRect PlaceOf(const design::ControlSpec& spec) {
  return {spec.place.left, spec.place.top, spec.place.width, spec.place.height};
}

LabelLook LookOf(const design::ControlSpec& spec) {
  LabelLook look;
  look.border = spec.border == design::Border::Single;
  look.alignRight = spec.align == design::Align::Right;
  look.value = design::IsValueLabel(spec);
  // The highlight background is tested first, so a label with both that and black text gets the
  // selection colours.
  if (spec.back == design::Colour::Of(design::SystemColour::Highlight)) {
    look.colours = LabelColours::Selection;
  } else if (spec.fore == design::Colour::Rgb(0, 0, 0)) {
    look.colours = LabelColours::BlackText;
  }
  return look;
}

}  // namespace

Form::~Form() {
  // The key preview is registered under the window handle, so it has to go while this object still
  // knows that handle; base class destructors run after this one.
  if (hwnd()) RemoveKeyPreview(hwnd());
  if (accelerators_) DestroyAcceleratorTable(accelerators_);
}

bool Form::Build(const design::WindowSpec& spec, const std::string& caption, HWND owner,
                 VolumeSource* volumes) {
  spec_ = &spec;
  owner_ = owner;
  DWORD style = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
  if (spec.minButton) style |= WS_MINIMIZEBOX;
  if (spec.maxButton) style |= WS_MAXIMIZEBOX;
  DWORD exStyle = WS_EX_CONTROLPARENT;
  if (spec.frame == design::FrameStyle::FixedDialog) exStyle |= WS_EX_DLGMODALFRAME;
  HMENU bar = spec.menus.empty() ? nullptr : CreateMenu();
  // Windows keeps an owned window out of the task bar and above its owner.
  if (!CreateTop(caption, style, exStyle, spec.clientWidth, spec.clientHeight, bar,
                 spec.inTaskBar ? nullptr : owner, ProgramIcon(GetSystemMetrics(SM_CXICON))))
    return false;
  if (spec.frame == design::FrameStyle::FixedDialog) {
    SendMessageW(hwnd(), WM_SETICON, ICON_SMALL, 0);  // a dialog frame shows no icon
    SendMessageW(hwnd(), WM_SETICON, ICON_BIG, 0);
  }
  if (bar) BuildMenu(spec);

  if (spec.keyPreview) {
    SetKeyPreview(hwnd(), [this](int& keyCode, int shift) { OnPreviewKey(keyCode, shift); });
  }

  // Created in tab order: the dialog keys move through the controls in creation order.
  const std::vector<design::ControlSpec> controls = design::Expand(spec.controls);
  for (const std::size_t i : design::TabOrder(controls)) {
    const design::ControlSpec& control = controls[i];
    if (control.kind == Kind::Line) {
      lines_.push_back({design::ControlName(control), control.ends,
                        ColourOf(control.fore, COLOR_WINDOWTEXT), control.lineWidth});
      continue;
    }
    Control* made = Make(control, volumes);
    if (!made) return false;
    controls_[design::ControlName(control)] = made;
    if (design::IsValueLabel(control)) static_cast<Label*>(made)->SetTips(&tips_);
    if (!control.tooltip.empty()) tips_.Add(*this, *made, std::string(control.tooltip));
    if (control.kind == Kind::Button) {
      auto* button = static_cast<Button*>(made);
      if (control.role == design::ButtonRole::Default ||
          control.role == design::ButtonRole::DefaultAndCancel) {
        defaultButton_ = button;
        SendMessageW(button->hwnd(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
      }
      if (control.role == design::ButtonRole::Cancel ||
          control.role == design::ButtonRole::DefaultAndCancel) {
        cancelButton_ = button;
      }
    }
  }
  if (accelerators_) SetAccelerators(hwnd(), accelerators_);
  return true;
}

template <typename T, typename... Args>
Control* Form::Add(Args&&... args) {
  auto control = std::make_unique<T>();
  // The control joins owned_ only once its window exists; after a failure the unique_ptr deletes
  // it and Build sees null.
  if (!control->Create(*this, std::forward<Args>(args)...)) return nullptr;
  owned_.push_back(std::move(control));
  return owned_.back().get();
}

Control* Form::Make(const design::ControlSpec& spec, VolumeSource* volumes) {
  const std::string name = design::ControlName(spec);
  // This points into name, which therefore has to stay a named local until Create has returned.
  const char* n = name.c_str();
  const TwipsRect place = PlaceOf(spec);
  const std::string caption = design::Caption(spec);
  switch (spec.kind) {
    case Kind::Label:
      return Add<Label>(n, caption, place, LookOf(spec));
    case Kind::TextBox:
      return Add<TextBox>(n, caption, place);
    case Kind::FileList:
      return Add<FileList>(n, place, spec.extendedSelection);
    case Kind::ChosenList:
      return Add<ChosenList>(n, place, spec.extendedSelection);
    case Kind::FolderList:
      return volumes ? Add<FolderList>(n, place, *volumes) : nullptr;
    case Kind::DriveList:
      return volumes ? Add<DriveList>(n, place, *volumes) : nullptr;
    case Kind::DateBox:
      return Add<DropDown>(n, place);
    case Kind::Button:
      return Add<Button>(n, caption, place);
    case Kind::Picture:
      return Add<Picture>(n, place, spec.autoSize);
    case Kind::Line:
      break;
  }
  return nullptr;
}

void Form::BuildMenu(const design::WindowSpec& spec) {
  HMENU bar = GetMenu(hwnd());
  std::vector<HMENU> menus(spec.menus.size(), nullptr);  // the menu each entry opens
  for (const design::MenuNode& node : design::MenuTree(spec.menus)) {
    const design::MenuSpec& entry = spec.menus[node.entry];
    const int id = kFirstMenuId + 1 + static_cast<int>(node.entry);
    if (entry.checkable) marks_[design::MenuName(entry)] = false;
    // A hidden entry is not in the menu at all, so its shortcut does nothing either.
    if (!node.shown) continue;
    menu_[id] = {std::string(entry.name), entry.index};
    std::string text(entry.caption);
    const std::string shortcut = design::ShortcutText(entry.shortcut);
    if (!shortcut.empty()) text += "\t" + shortcut;
    const std::wstring wide = Wide(text);
    HMENU in = node.parent == design::kMenuBar ? bar : menus[node.parent];
    if (entry.separator) {
      AppendMenuW(in, MF_SEPARATOR, 0, nullptr);
    } else if (node.opensMenu) {
      menus[node.entry] = CreatePopupMenu();
      AppendMenuW(in, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(menus[node.entry]),
                  wide.c_str());
    } else {
      AppendMenuW(in, MF_STRING, static_cast<UINT_PTR>(id), wide.c_str());
    }
    if (entry.shortcut.key != 0) {
      shortcuts_.push_back(ACCEL{static_cast<BYTE>(FVIRTKEY | (entry.shortcut.ctrl ? FCONTROL : 0)),
                                 static_cast<WORD>(entry.shortcut.key), static_cast<WORD>(id)});
    }
  }
  if (!shortcuts_.empty()) {
    accelerators_ = CreateAcceleratorTableW(shortcuts_.data(), static_cast<int>(shortcuts_.size()));
  }
  DrawMenuBar(hwnd());
}

int Form::MenuCommand(const std::string& name) const {
  for (const auto& [id, entry] : menu_) {
    if (design::MemberName(entry.name, entry.index) == name) return id;
  }
  // Zero cannot be mistaken for an entry, as ids start above kFirstMenuId.
  return 0;
}

bool Form::Checked(const std::string& name) const {
  const auto it = marks_.find(name);
  return it != marks_.end() && it->second;
}

void Form::SetChecked(const std::string& name, bool on) {
  const auto it = marks_.find(name);
  if (it == marks_.end()) return;
  it->second = on;
  if (const int id = MenuCommand(name)) {
    CheckMenuItem(GetMenu(hwnd()), static_cast<UINT>(id),
                  MF_BYCOMMAND | (on ? MF_CHECKED : MF_UNCHECKED));
  }
}

void Form::PlaceAsDesigned() {
  CentreOver(spec_->placement == design::Placement::CentreOwner ? owner_ : nullptr);
}

void Form::OnMenuCommand(int id) {
  if (id == IDOK) {
    PressDefault();
    return;
  }
  if (id == IDCANCEL) {
    PressCancel();
    return;
  }
  // An id that is not in the table is ignored.
  const auto it = menu_.find(id);
  if (it != menu_.end()) OnMenu(it->second);
}

void Form::PressDefault() {
  // The dialog manager sends IDOK for Enter: a focused button takes it, else the default one.
  HWND focus = GetFocus();
  for (auto& [name, control] : controls_) {
    // The style bits let through only plain and default push buttons (types 0 and 1). Other window
    // classes use the same bits for other things, so the cast to Button is needed as well.
    if (control->hwnd() == focus &&
        (GetWindowLongW(focus, GWL_STYLE) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON &&
        dynamic_cast<Button*>(control)) {
      static_cast<Button*>(control)->Click();
      return;
    }
  }
  if (defaultButton_) defaultButton_->Click();
}

void Form::PressCancel() {
  if (cancelButton_) cancelButton_->Click();
}

void PaintLine(HDC dc, const DrawnLine& line, UINT dpi) {
  const int x1 = TwipsToPx(line.ends.x1, dpi), y1 = TwipsToPx(line.ends.y1, dpi);
  const int x2 = TwipsToPx(line.ends.x2, dpi), y2 = TwipsToPx(line.ends.y2, dpi);
  // The width scales from 96 dpi and never falls below one pixel: 1 becomes 2 at 144 dpi, as
  // MulDiv rounds 1.5 up.
  const int width = std::max(1, MulDiv(line.width, static_cast<int>(dpi), kBaseDpi));
  if (x1 == x2 || y1 == y2) {
    // A pen would centre its width on the line and cover the line above it.
    const RECT band{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2) + width,
                    std::max(y1, y2) + width};
    HBRUSH brush = CreateSolidBrush(line.colour);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
    return;
  }
  HPEN pen = CreatePen(PS_SOLID, width, line.colour);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, x1, y1, nullptr);
  LineTo(dc, x2, y2);
  // The pen must be out of the device context before it is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Form::OnPaint(HDC dc) {
  // Later lines paint over earlier ones, so the order in lines_ decides which shows where two
  // overlap.
  for (const DrawnLine& line : lines_) PaintLine(dc, line, Dpi());
}

}  // namespace quandor::winui
