// SPDX-License-Identifier: MIT
#include "winui/toolkit/DriveList.h"

#include "winui/toolkit/Controls.h"

namespace quandor::winui {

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
  state_->Refresh();
  return true;
}

void DriveList::Layout(UINT dpi) { PlaceComboBox(hwnd(), place(), dpi); }

void DriveList::ShowDrives(const std::vector<std::string>& captions, int current) {
  SendMessageW(hwnd(), CB_RESETCONTENT, 0, 0);
  for (const std::string& caption : captions) {
    SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(caption).c_str()));
  }
  ShowCurrent(current);
}

void DriveList::ShowCurrent(int current) {
  SendMessageW(hwnd(), CB_SETCURSEL, static_cast<WPARAM>(current), 0);
}

void DriveList::OnCommand(int code) {
  if (code == CBN_DROPDOWN) {
    state_->Refresh();
  } else if (code == CBN_SELENDOK) {
    state_->Choose(static_cast<int>(SendMessageW(hwnd(), CB_GETCURSEL, 0, 0)));
  }
}

}  // namespace quandor::winui
