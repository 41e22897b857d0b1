#pragma once
// SPDX-License-Identifier: MIT
// The record types of the design tables: each window's frame, controls and menus as data,
// read by every front-end, so that a caption, a place or a tab stop is written down once.
// Places are twips from the top left corner of the window's client area (15 twips make a
// pixel at 96 dots per inch). Texts are UTF-8.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/StampDate.h"

namespace quandor::design {

enum class Kind : std::uint8_t {
  Label,       // static text
  TextBox,     // one-line text box (the pattern box)
  FileList,    // the files of one folder that match a pattern
  FolderList,  // a folder with its ancestors and sub-folders
  DriveList,   // the machine's drives, one shown, the others in a drop-down
  ChosenList,  // a list that keeps itself sorted
  DateBox,     // editable drop-down box
  Button,
  Line,     // a drawn line between two points; takes no input
  Picture,  // the program's icon
};

// The system colours the design names. The values are the Win32 COLOR_* indexes.
enum class SystemColour : std::uint8_t {
  Highlight = 13,      // COLOR_HIGHLIGHT: the selection's background
  HighlightText = 14,  // COLOR_HIGHLIGHTTEXT: the selection's text
  ButtonShadow = 16,   // COLOR_BTNSHADOW
  Highlight3D = 20,    // COLOR_3DHILIGHT
};

// A colour of the design: the toolkit's own, one of the system's, or fixed red, green, blue.
struct Colour {
  enum class Source : std::uint8_t { Default, System, Fixed };
  Source source = Source::Default;
  SystemColour system = SystemColour::Highlight;  // when source is System
  std::uint8_t red = 0, green = 0, blue = 0;      // when source is Fixed

  static constexpr Colour Of(SystemColour c) { return {Source::System, c, 0, 0, 0}; }
  static constexpr Colour Rgb(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return {Source::Fixed, SystemColour::Highlight, r, g, b};
  }
  friend bool operator==(const Colour&, const Colour&) = default;
};

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const Rect&, const Rect&) = default;
};

struct Segment {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  friend bool operator==(const Segment&, const Segment&) = default;
};

enum class Border : std::uint8_t { None, Single };
enum class Align : std::uint8_t { Left, Right };

// What Enter and Esc do to a button by themselves.
enum class ButtonRole : std::uint8_t { None, Default, Cancel, DefaultAndCancel };

// Where a control's caption comes from.
enum class CaptionFrom : std::uint8_t {
  Text,     // the caption field (empty: the window fills it in)
  KeyName,  // the name of the function key at the control's index: "F1".."F12"
};

// One control, or a whole control array whose members stand one below the other.
struct ControlSpec {
  std::string_view name;  // "cmdAdd", or an array's name such as "Label1"
  int index = -1;         // the index within its array; -1 for a control that is no array
  Kind kind = Kind::Label;
  std::string_view caption;
  Rect place;    // unused by lines
  Segment ends;  // lines only: from (x1, y1) to (x2, y2)
  int tab = -1;  // the place in the tab order; -1 where the design gives none
  std::string_view tooltip;
  Border border = Border::None;
  Align align = Align::Left;
  Colour back;            // background
  Colour fore;            // text, or a line's colour
  std::string_view font;  // empty: the window's font (the toolkit's default)
  // The control whose caption names this one for assistive tools (a list or box takes its
  // label's text); empty: the control's own caption is its name. A member of an array named
  // by another array's name ("lblMidasi") is labelled by the member of the same index.
  std::string_view labelledBy;
  // A name of its own for assistive tools, where no caption or label tells the control apart
  // from the others; it takes the place of the label's text.
  std::string_view spokenName;
  ButtonRole role = ButtonRole::None;
  bool extendedSelection = false;  // click, Shift+click range, Ctrl+click toggle
  bool autoSize = false;           // sized to its picture
  int lineWidth = 1;               // lines: pen width in pixels
  bool lineInside = false;         // lines: drawn inside their width
  CaptionFrom captionFrom = CaptionFrom::Text;
  // Arrays: `count` members with indexes index .. index + count - 1, each `step` twips below
  // the one before and one tab place after it.
  int count = 1;
  int step = 0;

  // A copy with one field set. Defined ahead of its callers: clang 14 cannot evaluate a
  // member template in a constant expression when its definition comes later in the class.
  template <class T>
  constexpr ControlSpec Set(T ControlSpec::*field, T value) const {
    ControlSpec c = *this;
    c.*field = value;
    return c;
  }
  // For writing table rows: each returns a copy with the named fields set.
  constexpr ControlSpec Text(std::string_view t) const { return Set(&ControlSpec::caption, t); }
  constexpr ControlSpec At(Rect r) const { return Set(&ControlSpec::place, r); }
  constexpr ControlSpec From(Segment s) const { return Set(&ControlSpec::ends, s); }
  constexpr ControlSpec Tab(int t) const { return Set(&ControlSpec::tab, t); }
  constexpr ControlSpec Tip(std::string_view t) const { return Set(&ControlSpec::tooltip, t); }
  constexpr ControlSpec Bordered() const { return Set(&ControlSpec::border, Border::Single); }
  constexpr ControlSpec RightAligned() const { return Set(&ControlSpec::align, Align::Right); }
  constexpr ControlSpec Colours(Colour b, Colour f) const {
    return Set(&ControlSpec::back, b).Set(&ControlSpec::fore, f);
  }
  constexpr ControlSpec Fore(Colour f) const { return Set(&ControlSpec::fore, f); }
  constexpr ControlSpec NamedBy(std::string_view c) const {
    return Set(&ControlSpec::labelledBy, c);
  }
  constexpr ControlSpec Spoken(std::string_view n) const {
    return Set(&ControlSpec::spokenName, n);
  }
  constexpr ControlSpec Role(ButtonRole r) const { return Set(&ControlSpec::role, r); }
  constexpr ControlSpec Extended() const { return Set(&ControlSpec::extendedSelection, true); }
  constexpr ControlSpec AutoSized() const { return Set(&ControlSpec::autoSize, true); }
  constexpr ControlSpec Pen(int width) const { return Set(&ControlSpec::lineWidth, width); }
  constexpr ControlSpec Inside() const { return Set(&ControlSpec::lineInside, true); }
  constexpr ControlSpec KeyNames() const {
    return Set(&ControlSpec::captionFrom, CaptionFrom::KeyName);
  }
  constexpr ControlSpec Rows(int n, int twipsDown) const {
    return Set(&ControlSpec::count, n).Set(&ControlSpec::step, twipsDown);
  }
};

// A table row: a control of a kind, then what differs from the defaults.
constexpr ControlSpec Control(Kind kind, std::string_view name, int index = -1) {
  ControlSpec c;
  c.kind = kind;
  c.name = name;
  c.index = index;
  return c;
}

enum class FrameStyle : std::uint8_t {
  FixedSingle,  // fixed single-line border
  FixedDialog,  // fixed dialog border
};

enum class Placement : std::uint8_t { CentreScreen, CentreOwner };

struct Shortcut {
  bool ctrl = false;
  char key = 0;  // an upper-case letter; 0: no shortcut
  friend bool operator==(const Shortcut&, const Shortcut&) = default;
};

// One menu entry. The table lists the entries in menu order; `level` 0 is the menu bar, 1 an
// item of the menu above it, 2 an item of the submenu that the level-1 entry above it opens.
struct MenuSpec {
  std::string_view name;  // the array's name: "mnu1"
  int index = 0;
  int level = 0;
  std::string_view caption;  // with & before the mnemonic letter
  bool separator = false;
  Shortcut shortcut;
  bool visible = true;     // a hidden entry is never shown and its shortcut does nothing
  bool checkable = false;  // carries a check mark (unchecked at the start)

  // A copy with one field set. Defined ahead of its callers: clang 14 cannot evaluate a
  // member template in a constant expression when its definition comes later in the class.
  template <class T>
  constexpr MenuSpec Set(T MenuSpec::*field, T value) const {
    MenuSpec m = *this;
    m.*field = value;
    return m;
  }
  // For writing table rows: each returns a copy with the named fields set.
  constexpr MenuSpec Key(char letter) const { return Set(&MenuSpec::shortcut, {true, letter}); }
  constexpr MenuSpec Hidden() const { return Set(&MenuSpec::visible, false); }
  constexpr MenuSpec Checkable() const { return Set(&MenuSpec::checkable, true); }
};

// A menu table row; an empty caption makes a separator.
constexpr MenuSpec Menu(std::string_view name, int index, int level, std::string_view caption) {
  MenuSpec m;
  m.name = name;
  m.index = index;
  m.level = level;
  m.caption = caption;
  m.separator = caption.empty();
  return m;
}

// The program's title, as the About window and the system's task switcher name it.
inline constexpr const char* kApplicationTitle = "Quandor";

struct WindowSpec {
  std::string_view name;  // "frmQuandorMain"
  std::string_view caption;
  bool captionAfterTitle = false;  // the caption follows the application title
  int clientWidth = 0;             // twips
  int clientHeight = 0;
  FrameStyle frame = FrameStyle::FixedSingle;
  bool minButton = false;
  bool maxButton = false;
  bool keyPreview = false;  // the window sees every key before the focused control
  // A window out of the task bar belongs to the window it opens over and stays above it.
  bool inTaskBar = true;
  Placement placement = Placement::CentreScreen;  // where it opens
  std::span<const ControlSpec> controls;
  std::span<const MenuSpec> menus;
};

// The form of the texts of a date or time box.
enum class DateForm : std::uint8_t {
  Year,         // right-aligned in four characters, with spaces
  SpacePadded,  // two characters: a number below 10 after one space
  ZeroPadded,   // two digits: a number below 10 after the digit 0
};

struct DateListSpec {
  std::string_view box;  // the drop-down box: "cmbYear"
  int first = 0;
  int last = 0;
  DateForm form = DateForm::Year;
  int StampDate::*field = nullptr;  // the part of a date-time the box shows
};

// ---- Reading the tables --------------------------------------------------------------------

// The name of a member of an array: "Label1(2)".
std::string MemberName(std::string_view array, int index);

// "cmdAdd", or "Label1(2)" for a member of an array.
std::string ControlName(const ControlSpec& control);
std::string MenuName(const MenuSpec& entry);

// Every control one by one, arrays spread into their members (the index, place and tab place
// of each member filled in; Caption gives its caption), in table order.
std::vector<ControlSpec> Expand(std::span<const ControlSpec> controls);

// The control of that name ("Label1(2)") in the expanded table; nullptr when there is none.
const ControlSpec* Find(std::span<const ControlSpec> expanded, std::string_view name);

// The caption the design gives the control (the key name for the key-name labels).
std::string Caption(const ControlSpec& control);

// The label the control is labelled by (see ControlSpec::labelledBy); nullptr for none.
const ControlSpec* LabelOf(std::span<const ControlSpec> expanded, const ControlSpec& control);

// A value label: a label named by another control's caption (a key's binding beside the
// key's name, a value beside its caption). Its caption is a value that may be too long for
// it: one line, the whole value in its tooltip, and offered to assistive tools as its value.
bool IsValueLabel(const ControlSpec& control);
// The control's name for assistive tools: its spoken name where it has one, else the caption
// of the control it is labelled by, or its own caption, the "&" of a mnemonic removed. Empty
// for lines.
std::string AccessibleName(std::span<const ControlSpec> expanded, const ControlSpec& control);

// The text of a number in a box of that form, and a box's choices in list order.
std::string DateText(DateForm form, int value);
std::vector<std::string> DateChoices(const DateListSpec& list);

// "Ctrl+Q"; empty when there is no shortcut.
std::string ShortcutText(const Shortcut& shortcut);

// The window's caption: the design's, after the application title where the design says so.
std::string WindowCaption(const WindowSpec& window);

// The order in which the focus moves through the controls of an expanded table, as indexes
// into it: those with a tab place by their places, then those the design gives none in table
// order. Every control is in it; a toolkit passes over those that cannot take the focus
// (labels, lines, pictures).
std::vector<std::size_t> TabOrder(std::span<const ControlSpec> expanded);

// One entry of a menu table as a menu is built from it, in table order.
struct MenuNode {
  std::size_t entry = 0;  // its index in the table
  // The entry whose menu holds it, an index in the table; kMenuBar for a menu of the bar.
  std::size_t parent = 0;
  bool opensMenu = false;  // a menu of the bar, or an item with items of the next level below
  // It and the entries above it are visible. A hidden entry is never shown and its shortcut
  // does nothing; it keeps its check mark all the same.
  bool shown = true;
};
inline constexpr std::size_t kMenuBar = static_cast<std::size_t>(-1);

// The walk of a menu table: each entry with the menu that holds it. An entry whose level has
// no open menu above it (a table that starts below the bar) is left out.
std::vector<MenuNode> MenuTree(std::span<const MenuSpec> table);

}  // namespace quandor::design
