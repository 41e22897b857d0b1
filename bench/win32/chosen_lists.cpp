// SPDX-License-Identifier: MIT
// Quandor.exe's chosen-files list, in the real main window under Wine, doing its two everyday
// changes in a list of N entries, against a floor that does the same work in the same run:
//   add N      "一覧に追加  >" of 1,000 files marked in the file list (spread over its N
//              files at random) into a chosen-files list holding the other N - 1,000
//   remove N   "<  一覧から削除" of one entry in the middle of a full list of N
// The floor is a bare window beside the program's, of its frame and size, with a bare control
// of the same system class, style and place for each of its controls, the file list and the
// chosen-files list being bare LISTBOXes of the program's lists' styles (both scroll bars),
// sizes and font, the file list holding the same names with the same rows marked. (Under Wine
// a list whose scroll bar comes or goes costs more the more controls stand beside it.) It
// keeps the same joined paths (UTF-16, as the control takes them) sorted, and a set of them
// across changes as the duplicate test needs. An add reads the marks, joins each name to the
// folder, keeps those the set does not hold, sorts them, finds each one's place, puts them in
// by LB_INSERTSTRING at their places and clears the file list's marks; a removal reads the
// mark, drops the entry by LB_DELETESTRING and clears the list's marks. Both turn the list's
// redraw off while its rows change and repaint it whole after, and keep the list's horizontal
// extent at its widest entry, measuring (one device context for a change) only the entries
// that come or go and tallying the widths, as the program does. Between rounds, untimed, each
// list is brought back row by row (the added rows deleted, the removed row inserted again, the
// extent kept), so both list boxes keep their storage alike.
// The floor neither folds case for the order nor keeps an origin per entry: the program does
// both.
//   chosen_lists.exe add|remove N [ROUNDS]   (in the folder that holds files-N, made if missing)
// Prints one line as the Linux benchmarks do; the memory columns stay empty ("-").
// $QUANDOR_BENCH_PROFILE=program (or floor) runs that side alone, ROUNDS times, for a profiler.
#include "winui/toolkit/Win32.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/SharedState.h"
#include "mainwindow/WindowEnvironment.h"
#include "winui/frmQuandorMain.h"
#include "winui/toolkit/Dpi.h"
#include "winui/toolkit/MessageLoop.h"
#include "winui/toolkit/SystemServices.h"

namespace {

namespace fs = std::filesystem;
using quandor::winui::frmQuandorMain;
using Texts = std::vector<std::wstring>;

class YesBox : public quandor::MessageBoxService {
 public:
  int Show(const std::string&, int style, const std::string&) override {
    return (style & quandor::mb::kYesNo) ? quandor::mb::kAnswerYes : quandor::mb::kAnswerOk;
  }
};

class NoLauncher : public quandor::Launcher {
 public:
  bool Start(const std::string&, const std::vector<std::string>&) override { return false; }
};

double NowMs() {
  static const double perMs = [] {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now;
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / perMs;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0.0 : values[values.size() / 2];
}

// `count` empty files of distinct random names (letters, then a number), ".txt" but every
// tenth ".log", made once: the folder is complete when its marker beside it exists.
fs::path FileFolder(std::size_t count) {
  const fs::path folder = fs::current_path() / ("files-" + std::to_string(count));
  const fs::path done = folder.string() + ".done";
  if (fs::exists(done)) return folder;
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::mt19937 random(20261220);
  for (std::size_t i = 0; i < count; ++i) {
    std::wstring name;
    const std::size_t length = 6 + random() % 10;
    for (std::size_t k = 0; k < length; ++k) {
      const unsigned letter = random() % 52;
      name.push_back(static_cast<wchar_t>(letter < 26 ? L'a' + letter : L'A' + letter - 26));
    }
    wchar_t number[24];
    std::swprintf(number, 24, L"%07zu%ls", i, i % 10 == 9 ? L".log" : L".txt");
    HANDLE file = CreateFileW((folder / (name + number)).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      std::fprintf(stderr, "cannot make a file in %s\n", folder.string().c_str());
      std::exit(1);
    }
    CloseHandle(file);
  }
  CloseHandle(CreateFileW(done.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr));
  return folder;
}

// The floor's window: a bare window of the main window's frame and size, holding a bare
// control of the same system class, style and place for each of the main window's controls
// (so a list whose frame changes has as many neighbours as the program's), the two lists being
// LISTBOXes like the program's file list and chosen-files list.
class FloorWindow {
 public:
  FloorWindow(HWND main, const quandor::winui::Control& files,
              const quandor::winui::Control& chosen, int left) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"ChosenFloor";
    RegisterClassW(&wc);
    RECT frame{};
    GetWindowRect(main, &frame);
    const auto style = static_cast<DWORD>(GetWindowLongW(main, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(main, GWL_EXSTYLE));
    window_ = CreateWindowExW(exStyle, L"ChosenFloor", L"Floor", style | WS_VISIBLE, left, 0,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr,
                              nullptr, wc.hInstance, nullptr);
    for (HWND child = GetWindow(main, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
      if (child == files.hwnd()) {
        files_ = Like(child, PlaceOf(child));
      } else if (child == chosen.hwnd()) {
        list_ = Like(child, PlaceOf(child));
      } else {
        Bare(child);
      }
    }
  }
  ~FloorWindow() { DestroyWindow(window_); }
  HWND files() const { return files_; }
  HWND list() const { return list_; }

 private:
  static RECT PlaceOf(HWND control) {
    RECT r{};
    GetWindowRect(control, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&r), 2);
    return r;
  }
  // A control of the child's system class (STATIC for a class of the program's own) with its
  // style, text and place.
  void Bare(HWND child) {
    wchar_t name[64] = L"";
    GetClassNameW(child, name, 64);
    WNDCLASSW system{};
    const wchar_t* windowClass = GetClassInfoW(nullptr, name, &system) ? name : L"STATIC";
    wchar_t text[256] = L"";
    GetWindowTextW(child, text, 256);
    const RECT r = PlaceOf(child);
    HWND bare = CreateWindowExW(static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)),
                                windowClass, text,
                                static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE)), r.left,
                                r.top, r.right - r.left, r.bottom - r.top, window_, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (bare) SendMessageW(bare, WM_SETFONT, SendMessageW(child, WM_GETFONT, 0, 0), FALSE);
  }
  HWND Like(HWND control, const RECT& r) {
    // The style as the program creates its lists: both scroll bars, which GWL_STYLE reports
    // only while they show, and a list box made without one never shows it.
    const auto style =
        static_cast<DWORD>(GetWindowLongW(control, GWL_STYLE)) | WS_VSCROLL | WS_HSCROLL;
    const auto exStyle = static_cast<DWORD>(GetWindowLongW(control, GWL_EXSTYLE));
    HWND list = CreateWindowExW(exStyle, L"LISTBOX", L"", style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, window_, nullptr, GetModuleHandleW(nullptr),
                                nullptr);
    SendMessageW(list, WM_SETFONT, SendMessageW(control, WM_GETFONT, 0, 0), FALSE);
    return list;
  }
  HWND window_ = nullptr, files_ = nullptr, list_ = nullptr;
};

// The repaint the program makes around a change of rows: none while they change, the whole
// list after.
class RedrawAfter {
 public:
  explicit RedrawAfter(HWND list) : list_(list) { SendMessageW(list_, WM_SETREDRAW, FALSE, 0); }
  ~RedrawAfter() {
    SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list_, nullptr, TRUE);
  }

 private:
  HWND list_;
};

// The widths of a list's entries, tallied as they come and go: its horizontal extent is the
// widest.
class Widths {
 public:
  explicit Widths(HWND list) : list_(list) {}
  void Reset() { counts_.clear(); }
  // Measures the texts (one device context for all) and adds (+1) or takes (-1) them.
  template <typename Each>
  void Tally(int by, Each&& each) {
    HDC dc = GetDC(list_);
    const HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(list_, WM_GETFONT, 0, 0)));
    const int edges = 2 * GetSystemMetrics(SM_CXEDGE);
    each([&](const std::wstring& text) {
      SIZE size{};
      GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
      if ((counts_[size.cx + edges] += by) <= 0) counts_.erase(size.cx + edges);
    });
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
  }
  void Show() const {
    const int widest = counts_.empty() ? 0 : counts_.rbegin()->first;
    if (widest != SendMessageW(list_, LB_GETHORIZONTALEXTENT, 0, 0)) {
      SendMessageW(list_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(widest), 0);
    }
  }

 private:
  HWND list_;
  std::map<int, int> counts_;
};

void Fill(HWND list, const Texts& texts) {
  const RedrawAfter quiet(list);
  SendMessageW(list, LB_RESETCONTENT, 0, 0);
  SendMessageW(list, LB_INITSTORAGE, texts.size(), static_cast<LPARAM>(texts.size() * 80));
  for (const std::wstring& text : texts) {
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
  }
}

std::vector<int> MarkedRows(HWND list) {
  const auto count = SendMessageW(list, LB_GETSELCOUNT, 0, 0);
  std::vector<int> rows(static_cast<std::size_t>(std::max<LRESULT>(count, 0)));
  if (!rows.empty()) {
    SendMessageW(list, LB_GETSELITEMS, rows.size(), reinterpret_cast<LPARAM>(rows.data()));
  }
  return rows;
}

// What the floor keeps across changes: the texts, sorted, and a set of them.
struct Held {
  Texts texts;
  std::unordered_set<std::wstring> set;
};

struct Step {
  std::function<void()> prepare;  // not timed
  std::function<void()> run;      // timed
};

double TimeOnce(const Step& step) {
  step.prepare();
  const double start = NowMs();
  step.run();
  return NowMs() - start;
}

int Run(const std::string& work, std::size_t count, int rounds) {
  const fs::path folder = FileFolder(count);
  const fs::path settings = fs::current_path() / ("settings-" + std::to_string(GetCurrentProcessId()));
  fs::remove_all(settings);
  fs::create_directories(settings);
  YesBox box;
  NoLauncher launcher;
  quandor::winui::Win32Volumes volumes;
  quandor::WindowEnvironment env;
  env.settingsDir = quandor::winui::Utf8(settings.wstring());
  env.programDir = env.settingsDir;
  env.currentDir = quandor::winui::Utf8(folder.wstring());
  env.clock = [] { return quandor::StampDate{2001, 2, 3, 10, 20, 30}; };
  env.volumes = &volumes;
  env.messageBox = &box;
  env.launcher = &launcher;
  quandor::SharedState state;
  auto w = std::make_unique<frmQuandorMain>(env, state);
  w->ShowCentred();
  RECT frame{};
  GetWindowRect(w->hwnd(), &frame);
  SetWindowPos(w->hwnd(), nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  quandor::winui::Settle();

  const std::vector<std::string>& listed = w->File1->Entries();  // the program's order
  const std::size_t n = listed.size();
  if (n != count) {
    std::fprintf(stderr, "the file list shows %zu files, not %zu\n", n, count);
    return 1;
  }
  const std::wstring base = folder.wstring();
  Texts names;
  for (const std::string& name : listed) names.push_back(quandor::winui::Wide(name));

  // The files added: 1,000 rows spread over the list at random (all of them at 1k).
  std::vector<int> added(n);
  for (std::size_t row = 0; row < n; ++row) added[row] = static_cast<int>(row);
  std::shuffle(added.begin(), added.end(), std::mt19937(20270104));
  added.resize(std::min<std::size_t>(n, 1000));
  std::sort(added.begin(), added.end());
  const std::size_t middle = n / 2;

  w->cmdAllAdd_Click();
  quandor::winui::Settle();
  // Where the added files stand in the program's full list, to take them out again.
  std::vector<std::int16_t> addedRows;
  {
    std::unordered_map<std::string, std::int16_t> rowOf;
    const auto& entries = w->lstFileList->Entries();
    for (std::size_t row = 0; row < entries.size(); ++row) {
      rowOf.emplace(entries[row], static_cast<std::int16_t>(row));
    }
    const std::string folderText = w->File1->Folder();
    for (int row : added) {
      const std::string path =
          folderText + (folderText.ends_with("\\") ? "" : "\\") + listed[static_cast<std::size_t>(row)];
      const auto it = rowOf.find(path);
      if (it != rowOf.end()) addedRows.push_back(it->second);
    }
    if (addedRows.size() != added.size()) {
      std::fprintf(stderr, "the added files are not all in the chosen-files list\n");
      return 1;
    }
  }

  FloorWindow floorWindow(w->hwnd(), *w->File1, *w->lstFileList, frame.right - frame.left + 8);
  HWND bareFiles = floorWindow.files(), bareList = floorWindow.list();
  Fill(bareFiles, names);
  const std::wstring folderWide =
      base.ends_with(L"\\") ? base : base + L"\\";
  Held full;
  for (const std::wstring& name : names) full.texts.push_back(folderWide + name);
  std::sort(full.texts.begin(), full.texts.end());
  full.set.insert(full.texts.begin(), full.texts.end());
  Held without = full;
  for (int row : added) without.set.erase(folderWide + names[static_cast<std::size_t>(row)]);
  std::erase_if(without.texts, [&](const std::wstring& path) { return !without.set.contains(path); });
  // Where the added paths stand in the floor's full list, to take them out again as the
  // program's list is brought back: row by row, so both list boxes keep their storage alike.
  std::vector<WPARAM> floorRows;
  for (int row : added) {
    const std::wstring path = folderWide + names[static_cast<std::size_t>(row)];
    floorRows.push_back(static_cast<WPARAM>(
        std::lower_bound(full.texts.begin(), full.texts.end(), path) - full.texts.begin()));
  }
  std::sort(floorRows.rbegin(), floorRows.rend());
  Held held = full;
  Fill(bareList, held.texts);
  Widths widths(bareList);
  widths.Tally(+1, [&](const auto& measure) {
    for (const std::wstring& text : held.texts) measure(text);
  });
  widths.Show();
  quandor::winui::Settle();

  const auto markFiles = [&](HWND list) {
    SendMessageW(list, LB_SETSEL, FALSE, -1);
    for (int row : added) SendMessageW(list, LB_SETSEL, TRUE, row);
  };
  Step program, floor;
  std::string label;
  if (work == "add") {
    label = "Quandor.exe: add 1,000 selected";
    program = {[&] {
                 if (w->lstFileList->Entries().size() != n - added.size()) {
                   w->lstFileList->RemoveRows(addedRows);
                 }
                 markFiles(w->File1->hwnd());
                 quandor::winui::Settle();
               },
               [&] {
                 w->cmdAdd_Click();
                 quandor::winui::Settle();
               }};
    floor = {[&] {
               if (held.texts.size() != n - added.size()) {
                 widths.Tally(-1, [&](const auto& measure) {
                   for (WPARAM row : floorRows) measure(held.texts[row]);
                 });
                 {
                   const RedrawAfter quiet(bareList);
                   for (WPARAM row : floorRows) SendMessageW(bareList, LB_DELETESTRING, row, 0);
                 }
                 widths.Show();  // as the program's list, which an emptied list leaves at none
                 held.texts.reserve(n);  // as the program's list keeps its room
                 held = without;
               }
               markFiles(bareFiles);
               quandor::winui::Settle();
             },
             [&] {
               Texts paths;
               for (int row : MarkedRows(bareFiles)) {
                 std::wstring path = folderWide + names[static_cast<std::size_t>(row)];
                 if (held.set.insert(path).second) paths.push_back(std::move(path));
               }
               std::sort(paths.begin(), paths.end());
               // Each new text's place: after the held texts that do not sort after it.
               std::vector<std::size_t> places(paths.size());
               {
                 const RedrawAfter quiet(bareList);
                 widths.Tally(+1, [&](const auto& measure) {
                   auto from = held.texts.begin();
                   for (std::size_t j = 0; j < paths.size(); ++j) {
                     from = std::upper_bound(from, held.texts.end(), paths[j]);
                     places[j] = static_cast<std::size_t>(from - held.texts.begin());
                     SendMessageW(bareList, LB_INSERTSTRING, places[j] + j,
                                  reinterpret_cast<LPARAM>(paths[j].c_str()));
                     measure(paths[j]);
                   }
                 });
               }
               widths.Show();
               // Merged in place from the end, by those places: each kept text moves once,
               // past the new ones above it.
               std::size_t oldLeft = held.texts.size(), at = oldLeft + paths.size();
               held.texts.resize(at);
               for (std::size_t j = paths.size(); j-- > 0;) {
                 while (oldLeft > places[j]) held.texts[--at] = std::move(held.texts[--oldLeft]);
                 held.texts[--at] = std::move(paths[j]);
               }
               SendMessageW(bareFiles, LB_SETSEL, FALSE, -1);
               quandor::winui::Settle();
             }};
  } else if (work == "remove") {
    label = "Quandor.exe: remove one entry";
    program = {[&] {
                 if (w->lstFileList->Entries().size() != n) w->cmdAllAdd_Click();
                 w->lstFileList->ClearSelection();
                 w->lstFileList->SetSelected(static_cast<int>(middle), true);
                 quandor::winui::Settle();
               },
               [&] {
                 w->cmdErase_Click();
                 quandor::winui::Settle();
               }};
    floor = {[&] {
               if (held.texts.size() != n) {
                 SendMessageW(bareList, LB_INSERTSTRING, middle,
                              reinterpret_cast<LPARAM>(full.texts[middle].c_str()));
                 widths.Tally(+1, [&](const auto& measure) { measure(full.texts[middle]); });
                 widths.Show();
                 held = full;
               }
               SendMessageW(bareList, LB_SETSEL, FALSE, -1);
               SendMessageW(bareList, LB_SETSEL, TRUE, static_cast<LPARAM>(middle));
               quandor::winui::Settle();
             },
             [&] {
               std::vector<int> rows = MarkedRows(bareList);
               std::sort(rows.rbegin(), rows.rend());
               widths.Tally(-1, [&](const auto& measure) {
                 for (int row : rows) measure(held.texts[static_cast<std::size_t>(row)]);
               });
               {
                 const RedrawAfter quiet(bareList);
                 for (int row : rows) {
                   const auto at = held.texts.begin() + row;
                   held.set.erase(*at);
                   held.texts.erase(at);
                   SendMessageW(bareList, LB_DELETESTRING, static_cast<WPARAM>(row), 0);
                 }
               }
               widths.Show();
               SendMessageW(bareList, LB_SETSEL, FALSE, -1);
               quandor::winui::Settle();
             }};
  } else {
    std::fprintf(stderr, "unknown work %s\n", work.c_str());
    return 2;
  }

  // One untimed run of each, then rounds of program and floor in turn, so a change in the
  // machine's load falls on both alike; each round gives one ratio.
  // With $QUANDOR_BENCH_PROFILE=program (or floor) only that side runs, for a profiler.
  if (const char* only = std::getenv("QUANDOR_BENCH_PROFILE")) {
    const Step& side = std::strcmp(only, "floor") == 0 ? floor : program;
    for (int i = 0; i < rounds; ++i) TimeOnce(side);
    return 0;
  }
  TimeOnce(floor);
  TimeOnce(program);
  std::vector<double> programTimes, floorTimes, ratios;
  for (int i = 0; i < rounds; ++i) {
    const double ms = TimeOnce(program);
    const double floorMs = TimeOnce(floor);
    programTimes.push_back(ms);
    floorTimes.push_back(floorMs);
    ratios.push_back(floorMs > 0 ? ms / floorMs : 0.0);
  }
  const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
  char range[32];
  std::snprintf(range, sizeof range, "%.2f-%.2f", *low, *high);
  std::printf("%-34s %9zu %11.2f %11.2f  %-30s %6.2fx %-11s %8s %8s\n",
              label.c_str(), n, Median(programTimes), Median(floorTimes),
              "bare LISTBOX, same work", Median(ratios), range, "-", "-");
  const std::size_t expected = work == "add" ? n : n - 1;
  if (w->lstFileList->Entries().size() != expected ||
      static_cast<std::size_t>(SendMessageW(w->lstFileList->hwnd(), LB_GETCOUNT, 0, 0)) != expected ||
      held.texts.size() != expected ||
      static_cast<std::size_t>(SendMessageW(bareList, LB_GETCOUNT, 0, 0)) != expected) {
    std::printf("  (the lists do not hold %zu entries at the end)\n", expected);
  }
  std::fflush(stdout);
  w.reset();
  fs::remove_all(settings);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: chosen_lists add|remove N [ROUNDS]\n");
    return 2;
  }
  quandor::winui::EnableDpiAwareness();
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);
  const int rounds = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
  return Run(argv[1], std::strtoul(argv[2], nullptr, 10), rounds);
}
