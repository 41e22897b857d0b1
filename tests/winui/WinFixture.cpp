// SPDX-License-Identifier: MIT
#include "WinFixture.h"

#include <shlobj.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "winui/frmQuandorMain.h"
#include "winui/toolkit/MessageLoop.h"

namespace quandor::test {

std::unique_ptr<winui::frmQuandorMain> WinEnvironment::OpenMainWindow() {
  auto w = std::make_unique<winui::frmQuandorMain>(env, state);
  w->ShowCentred();
  Settle();
  return w;
}

void Settle() { winui::Settle(); }

void Click(const winui::Control& button) {
  SendMessageW(button.hwnd(), BM_CLICK, 0, 0);
  Settle();
}

void PressKey(HWND target, int virtualKey, std::vector<int> held) {
  BYTE keys[256];
  GetKeyboardState(keys);
  BYTE pressed[256];
  std::copy(std::begin(keys), std::end(keys), std::begin(pressed));
  for (int key : held) pressed[key] = 0x80;
  SetKeyboardState(pressed);
  // F10 and keys with Alt come as system keys, as the keyboard sends them.
  const bool alt = std::find(held.begin(), held.end(), VK_MENU) != held.end();
  const bool system = virtualKey == VK_F10 || alt;
  const UINT scan = MapVirtualKeyW(static_cast<UINT>(virtualKey), MAPVK_VK_TO_VSC);
  const LPARAM context = alt ? LPARAM{1} << 29 : 0;  // the Alt key is down
  MSG down{target,
           system ? static_cast<UINT>(WM_SYSKEYDOWN) : static_cast<UINT>(WM_KEYDOWN),
           static_cast<WPARAM>(virtualKey),
           static_cast<LPARAM>(1 | (scan << 16)) | context,
           GetTickCount(),
           {}};
  winui::ProcessMessage(down);
  Settle();
  MSG up{target,
         system ? static_cast<UINT>(WM_SYSKEYUP) : static_cast<UINT>(WM_KEYUP),
         static_cast<WPARAM>(virtualKey),
         static_cast<LPARAM>(1 | (scan << 16) | (3u << 30)) | context,
         GetTickCount(),
         {}};
  winui::ProcessMessage(up);
  SetKeyboardState(keys);
  Settle();
}

RECT PlaceInParent(HWND child) {
  RECT r{};
  GetWindowRect(child, &r);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&r), 2);
  return r;
}

HDROP DropOf(const std::vector<std::string>& paths) {
  std::wstring list;
  for (const std::string& path : paths) list += winui::Wide(path) + L'\0';
  list += L'\0';
  const std::size_t bytes = sizeof(DROPFILES) + list.size() * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GHND, bytes);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  drop->pFiles = sizeof(DROPFILES);
  drop->fWide = TRUE;
  std::copy(list.begin(), list.end(), reinterpret_cast<wchar_t*>(drop + 1));
  GlobalUnlock(memory);
  return static_cast<HDROP>(memory);
}


namespace {

struct ModalScript {
  std::function<void(HWND)> inside;
  bool ran = false;
  int ticks = 0;
  bool forced = false;
};
ModalScript* script = nullptr;

void CALLBACK OnTick(HWND, UINT, UINT_PTR, DWORD) {
  if (!script) return;
  HWND active = GetActiveWindow();
  if (!script->ran) {
    if (!active) return;
    script->ran = true;
    script->inside(active);
    return;
  }
  if (++script->ticks > 100 && active) {  // about five seconds
    script->forced = true;
    PostMessageW(active, WM_CLOSE, 0, 0);
  }
}

}  // namespace

bool WhileModal(const std::function<void()>& open, const std::function<void(HWND)>& inside) {
  ModalScript run{inside};
  script = &run;
  const UINT_PTR timer = SetTimer(nullptr, 0, 50, &OnTick);
  open();
  KillTimer(nullptr, timer);
  script = nullptr;
  return run.ran && !run.forced;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(FromUtf8(path), std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

}  // namespace quandor::test
