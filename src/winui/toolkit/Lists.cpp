// SPDX-License-Identifier: MIT
#include "winui/toolkit/Lists.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>

#include "browser/FileListing.h"
#include "browser/NameOrder.h"
#include "winui/toolkit/Controls.h"

namespace quandor::winui {
namespace {

// Stops a list from repainting while many entries change.
class RedrawOff {
 public:
  // WM_SETREDRAW is a switch, not a count: if two of these were nested on one list, the inner one
  // would turn painting on again too early. InsertAt and RemoveAt therefore leave it to their
  // callers.
  explicit RedrawOff(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawOff() {
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    // Changes made while painting was off left nothing to repaint, so the whole list is marked
    // here.
    InvalidateRect(list_, nullptr, TRUE);
  }
  RedrawOff(const RedrawOff&) = delete;
  RedrawOff& operator=(const RedrawOff&) = delete;

 private:
  HWND list_;
};

}  // namespace

// ---- TextList -------------------------------------------------------------------------------

bool TextList::Create(Window& parent, const char* name, const TwipsRect& place,
                      bool extendedSelection, DWORD moreStyle) {
  // Without LBS_NOTIFY the list would not report double clicks and OnCommand would stay silent.
  // LBS_NOINTEGRALHEIGHT keeps the designed height instead of cutting it to whole rows. Rows must
  // stay in the order given, so moreStyle must not bring in LBS_SORT.
  DWORD style =
      LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | moreStyle;
  if (extendedSelection) style |= LBS_EXTENDEDSEL;
  return CreateIn(parent, name, L"LISTBOX", "", style, WS_EX_CLIENTEDGE, place);
}

void TextList::OnCommand(int code) {
  if (code == LBN_DBLCLK && onDblClick) onDblClick();
  if (code == LBN_SELCHANGE && onSelChange) onSelChange();
}

// Gives the selected rows in ascending order for both kinds of list, and an empty vector when
// nothing is selected. LB_GETSELCOUNT fails on a single-selection list, which is how the two are
// told apart.
std::vector<std::int16_t> TextList::SelectedRows() const {
  std::vector<std::int16_t> rows;
  const auto count = SendMessageW(hwnd(), LB_GETSELCOUNT, 0, 0);
  if (count == LB_ERR) {  // a single-selection list
    const auto row = SendMessageW(hwnd(), LB_GETCURSEL, 0, 0);
    if (row != LB_ERR) rows.push_back(static_cast<std::int16_t>(row));
    return rows;
  }
  std::vector<int> items(static_cast<std::size_t>(count));
  if (count > 0) {
    SendMessageW(hwnd(), LB_GETSELITEMS, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(items.data()));
  }
  for (int item : items) rows.push_back(static_cast<std::int16_t>(item));
  std::sort(rows.begin(), rows.end());
  return rows;
}

bool TextList::IsSelected(int row) const {
  // LB_ERR is negative, so a row that does not exist counts as not selected.
  return SendMessageW(hwnd(), LB_GETSEL, static_cast<WPARAM>(row), 0) > 0;
}

void TextList::SetSelected(int row, bool selected) {
  // LB_SETSEL works on multiple-selection lists only, and row -1 stands for every row, which is
  // what ClearSelection uses.
  SendMessageW(hwnd(), LB_SETSEL, selected ? TRUE : FALSE, static_cast<LPARAM>(row));
}

void TextList::ClearSelection() { SendMessageW(hwnd(), LB_SETSEL, FALSE, -1); }

// Swaps the whole content. entries_ mirrors the list box row for row, and InsertAt and RemoveAt
// keep to the same rule, so a change to one side must be made to the other.
void TextList::Replace(std::vector<std::string> entries) {
  const RedrawOff quiet(hwnd());
  SendMessageW(hwnd(), LB_RESETCONTENT, 0, 0);
  std::size_t bytes = 0;
  // An upper estimate, as UTF-8 text has at least as many bytes as its UTF-16 form has units: a
  // two-byte letter is counted as 6 bytes with its terminator and needs 4.
  for (const std::string& e : entries) bytes += (e.size() + 1) * sizeof(wchar_t);
  SendMessageW(hwnd(), LB_INITSTORAGE, entries.size(), static_cast<LPARAM>(bytes));
  for (const std::string& e : entries) {
    // The temporary wide string lives until SendMessageW returns, which is enough because the list
    // box keeps its own copy.
    SendMessageW(hwnd(), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(e).c_str()));
  }
  entries_ = std::move(entries);
}

// The row may be from 0 to the current count, the count itself meaning the end. The -1 that
// LB_INSERTSTRING takes for the end would break the insertion into entries_.
void TextList::InsertAt(int row, const std::string& text) {
  SendMessageW(hwnd(), LB_INSERTSTRING, static_cast<WPARAM>(row),
               reinterpret_cast<LPARAM>(Wide(text).c_str()));
  entries_.insert(entries_.begin() + row, text);
}

// The row must exist; nothing is checked here, so RemoveRows tests the range first.
void TextList::RemoveAt(int row) {
  SendMessageW(hwnd(), LB_DELETESTRING, static_cast<WPARAM>(row), 0);
  entries_.erase(entries_.begin() + row);
}

// ---- FileList -------------------------------------------------------------------------------

ListError FileList::SetSpec(const std::string& spec) {
  FileListing listing = ListFilesForSpec(spec, limit, move);
  // Leaves before any member is touched, so after an error the list still shows the previous
  // folder's files.
  if (listing.error) return listing.error;
  folder_ = std::move(listing.folder);
  matched_ = listing.matched;
  origins_ = std::move(listing.origins);
  Replace(std::move(listing.names));
  return {};
}

// Empties the rows and what belongs to them; folder_ keeps its last value.
void FileList::Clear() {
  origins_ = {};
  Replace({});
  matched_ = 0;
}

// ---- ChosenList -----------------------------------------------------------------------------

bool ChosenList::Create(Window& parent, const char* name, const TwipsRect& place,
                        bool extendedSelection) {
  if (!TextList::Create(parent, name, place, extendedSelection)) return false;
  DragAcceptFiles(hwnd(), TRUE);
  // The window procedure gets this object's address, so the object must neither move nor go away
  // while the window lives.
  return SetWindowSubclass(hwnd(), &ChosenList::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) !=
         0;
}

LRESULT CALLBACK ChosenList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  if (message == WM_DROPFILES) {
    auto* self = reinterpret_cast<ChosenList*>(data);
    const auto drop = reinterpret_cast<HDROP>(wParam);
    std::vector<std::string> files;
    // The index 0xFFFFFFFF asks for the number of files instead of a name.
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
      // The length query leaves out the terminator, so one more is reserved for it, and the resize
      // cuts it off again: a path of 8 characters gets a buffer of 9 and ends at 8.
      std::wstring path(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
      path.resize(DragQueryFileW(drop, i, path.data(), static_cast<UINT>(path.size())));
      const DWORD attributes = GetFileAttributesW(path.c_str());
      // Folders, and what no longer exists, are left out.
      if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
        continue;
      files.push_back(Utf8(path));
    }
    // Frees the drop handle, so it has to follow the last DragQueryFileW. The callback works on
    // the copied paths.
    DragFinish(drop);
    if (!files.empty() && self->onFilesDropped) self->onFilesDropped(files);
    return 0;
  }
  // A subclass must be taken off before its window is gone, and WM_NCDESTROY is the last message
  // to do it on.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &ChosenList::Subclass, 1);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// Merges the batch into a copy of the rows, then inserts only the new ones, so the old rows keep
// their selection and the list is not refilled. With A, C in the list and B merged between them,
// oldAt holds 0 and 2, and only row 1 is inserted. InsertAt brings entries_ up to date, which is
// why the merge must not work on it directly.
void ChosenList::Add(ChosenBatch batch) {
  if (batch.paths.empty()) return;
  std::vector<std::string> merged = entries_;
  const std::vector<std::size_t> oldAt = MergeChosen(merged, origins_, std::move(batch));
  // Every row that no old entry moved to holds a new one: insert those, top down, so each
  // insertion lands at its final place.
  std::vector<bool> isOld(merged.size(), false);
  for (std::size_t at : oldAt) isOld[at] = true;
  const RedrawOff quiet(hwnd());
  for (std::size_t row = 0; row < merged.size(); ++row) {
    if (!isOld[row]) InsertAt(static_cast<int>(row), merged[row]);
  }
}

void ChosenList::RemoveRows(const std::vector<std::int16_t>& rows) {
  std::vector<std::int16_t> sorted = rows;
  std::sort(sorted.begin(), sorted.end());
  // A row named twice would otherwise remove its neighbour too, which has moved into its place by
  // the second time.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  const RedrawOff quiet(hwnd());
  // Going from the bottom up keeps the remaining row numbers valid: for 3, 1, 3 row 3 goes first
  // and then row 1.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) {
    if (*it < 0 || static_cast<std::size_t>(*it) >= entries_.size()) continue;
    RemoveAt(*it);
    // origins_ may be shorter than the list, so it has its own range test; erasing at the same
    // index keeps the two lined up.
    if (static_cast<std::size_t>(*it) < origins_.size()) origins_.erase(origins_.begin() + *it);
  }
}

// ---- FolderList -----------------------------------------------------------------------------

bool FolderList::Create(Window& parent, const char* name, const TwipsRect& place,
                        VolumeSource& volumes) {
  state_.emplace(volumes, View());
  // The callback looks up onChange when it fires, so the owner can set or replace it after Create.
  state_->onChange = [this] {
    if (onChange) onChange();
  };
  state_->onOpenFailed = [this](const ListError& error) {
    if (onOpenFailed) onOpenFailed(error);
  };
  // Must be set before the window is made: an owner-drawn list with fixed rows asks for its row
  // height during creation, and ItemHeight measures with this font.
  font_ = parent.Font();
  if (!TextList::Create(parent, name, place, false, LBS_OWNERDRAWFIXED | LBS_HASSTRINGS))
    return false;
  return SetWindowSubclass(hwnd(), &FolderList::Subclass, 1, reinterpret_cast<DWORD_PTR>(this)) !=
         0;
}

void FolderList::ShowRows(const std::function<void()>& replace) {
  // The labels are read only after this has run, since it changes the rows that state_ reports.
  replace();
  std::vector<std::string> rows;
  rows.reserve(state_->RowCount());
  for (std::size_t row = 0; row < state_->RowCount(); ++row) rows.push_back(state_->RowLabel(row));
  Replace(std::move(rows));
}

void FolderList::HighlightRow(int row) {
  // A negative row selects the first one instead of clearing the selection, as LB_SETCURSEL would
  // do with -1.
  SendMessageW(hwnd(), LB_SETCURSEL, static_cast<WPARAM>(row < 0 ? 0 : row), 0);
}

namespace {

// A small folder picture, drawn as the classic folder list drew it: yellow, with a tab; an
// open folder shows its front flap lowered.
void DrawFolder(HDC dc, int x, int y, int size, bool open) {
  // The picture is three quarters as high as wide and centred in its square: size 16 gives a
  // height of 12, starting 2 pixels down.
  const int w = size, h = size * 3 / 4, top = y + (size - h) / 2;
  HBRUSH body = CreateSolidBrush(RGB(255, 216, 96));
  HPEN edge = CreatePen(PS_SOLID, 1, RGB(128, 96, 0));
  HGDIOBJ oldBrush = SelectObject(dc, body);
  HGDIOBJ oldPen = SelectObject(dc, edge);
  const POINT tab[] = {{x, top + 2}, {x + 1, top}, {x + w / 3, top}, {x + w / 3 + 2, top + 2}};
  Polygon(dc, tab, 4);
  Rectangle(dc, x, top + 2, x + w, top + h);
  if (open) {
    const POINT flap[] = {
        {x + 3, top + h / 2}, {x + w, top + h / 2}, {x + w - 3, top + h - 1}, {x, top + h - 1}};
    Polygon(dc, flap, 4);
  }
  // The device context belongs to the caller, so its own pen and brush go back in before ours are
  // deleted.
  SelectObject(dc, oldPen);
  SelectObject(dc, oldBrush);
  DeleteObject(edge);
  DeleteObject(body);
}

}  // namespace

int FolderList::ItemHeight() const {
  HDC dc = GetDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font_ ? font_ : GetStockObject(DEFAULT_GUI_FONT));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, old);
  ReleaseDC(nullptr, dc);
  // The taller of text and small icon decides, plus 2 pixels of air: text of 15 and an icon of 16
  // give 18.
  return std::max<int>(metrics.tmHeight, GetSystemMetrics(SM_CYSMICON)) + 2;
}

void FolderList::DrawItem(const DRAWITEMSTRUCT& item) {
  // An empty list that has the focus asks for item -1; there is no row to draw.
  if (item.itemID == static_cast<UINT>(-1)) return;
  const std::size_t row = item.itemID;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
  const int icon = GetSystemMetrics(SM_CXSMICON);
  // While ShowRows runs, state_ and entries_ can differ in length, so the depth is checked against
  // the one and the label below against the other.
  const int depth = row < state_->RowCount() ? state_->RowDepth(row) : 0;
  // Each level indents by half an icon and 2 pixels. With a 16-pixel icon, depth 2 puts the
  // picture 22 pixels from the left edge and the text at 41.
  int x = item.rcItem.left + 2 + depth * (icon / 2 + 2);
  DrawFolder(item.hDC, x, item.rcItem.top + (item.rcItem.bottom - item.rcItem.top - icon) / 2, icon,
             state_->InChain(row));
  x += icon + 3;
  if (row < entries_.size()) {
    RECT text = item.rcItem;
    text.left = x;
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const std::wstring label = Wide(entries_[row]);
    // DT_NOPREFIX shows an ampersand in a folder name as it is instead of underlining the next
    // letter.
    DrawTextW(item.hDC, label.c_str(), static_cast<int>(label.size()), &text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
  }
  if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void FolderList::OnCommand(int code) {
  // A double click opens the folder and stops here, so onDblClick is not raised for this list.
  if (code == LBN_DBLCLK) {
    OpenRow(static_cast<int>(SendMessageW(hwnd(), LB_GETCURSEL, 0, 0)));
    return;
  }
  TextList::OnCommand(code);
}

LRESULT CALLBACK FolderList::Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR, DWORD_PTR data) {
  auto* self = reinterpret_cast<FolderList*>(data);
  // The dialog manager would turn Enter into IDOK and press the default button, so the list claims
  // that key. It claims no other this way, which leaves Tab and Esc to the dialog; lParam is null
  // when the question is not about a certain message.
  if (message == WM_GETDLGCODE && lParam &&
      reinterpret_cast<const MSG*>(lParam)->message == WM_KEYDOWN &&
      reinterpret_cast<const MSG*>(lParam)->wParam == VK_RETURN) {
    return DefSubclassProc(hwnd, message, wParam, lParam) | DLGC_WANTALLKEYS;
  }
  if (message == WM_KEYDOWN && wParam == VK_RETURN) {
    self->OpenRow(static_cast<int>(SendMessageW(hwnd, LB_GETCURSEL, 0, 0)));
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(hwnd, &FolderList::Subclass, 1);
  return DefSubclassProc(hwnd, message, wParam, lParam);
}

// ---- DriveList ------------------------------------------------------------------------------

bool DriveList::Create(Window& parent, const char* name, const TwipsRect& place,
                       VolumeSource& volumes) {
  state_.emplace(volumes, View());
  state_->onChange = [this] {
    if (onChange) onChange();
  };
  if (!CreateIn(parent, name, L"COMBOBOX", "", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0,
                place))
    return false;
  Layout(parent.Dpi());
  // Comes last because ShowDrives and ShowCurrent need the combo box to exist.
  state_->Refresh();
  return true;
}

// A combo box's window height takes in its drop-down list, so the plain placing of other controls
// would not give the designed closed height.
void DriveList::Layout(UINT dpi) { PlaceComboBox(hwnd(), place(), dpi); }

void DriveList::ShowDrives(const std::vector<std::string>& captions, int current) {
  SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
  for (const std::string& caption : captions) {
    SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(caption).c_str()));
  }
  // Resetting the content also dropped the selection, so it is set after the captions are in.
  ShowCurrent(current);
}

void DriveList::ShowCurrent(int current) {
  // An index of -1 leaves the box with nothing selected.
  SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void DriveList::OnCommand(int code) {
  if (code == CBN_DROPDOWN) {
    // Reads the drives again each time the list opens, so those added or removed since then are up
    // to date.
    state_->Refresh();
  } else if (code == CBN_SELENDOK) {
    // CBN_SELENDOK comes only from a choice the user confirms. CB_SETCURSEL does not send it, so
    // ShowCurrent does not lead back into Choose.
    state_->Choose(static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)));
  }
}

}  // namespace quandor::winui
