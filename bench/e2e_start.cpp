// SPDX-License-Identifier: MIT
// The start as a user sees it, on a real X server: starts PROGRAM and prints the milliseconds
// from the process's start until its window (the top-level window of that process whose
// title ends in TITLE) is on the screen with rows drawn in its file list, and, with --box,
// until the box it shows then (titled "ファイルノルバス") was answered with Return and is
// gone. Then ends the program. Not a test; bench/e2e-start runs it.
//   DISPLAY=:n build/bench/e2e_start [--box] TITLE PROGRAM [ARGS...]
// The file list's place comes from the main window's design table; the window's height above
// its client area (the menu bar) is what it has over the design's client height.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "common/DesignTable.h"
#include "mainwindow/MainWindowDesign.h"

namespace {

using Clock = std::chrono::steady_clock;

int Px(int twips) { return static_cast<int>(std::lround(twips / 15.0)); }

struct Free {
  void operator()(void* p) const { std::free(p); }
};
template <class T>
using Reply = std::unique_ptr<T, Free>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
  Reply<xcb_intern_atom_reply_t> reply(
      xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::strlen(name), name), nullptr));
  return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

struct Screen {
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;
  xcb_atom_t pid = 0, name = 0, utf8 = 0;
};

std::string Property(const Screen& s, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
  Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
      s.x, xcb_get_property(s.x, 0, window, property, type, 0, 1024), nullptr));
  if (!reply || reply->type != type) return {};
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

struct Found {
  xcb_window_t main = 0;
  bool box = false;
};

// The process's viewable top-level windows: its main window and whether a box is up.
Found Look(const Screen& s, pid_t child, const std::string& title) {
  Found found;
  Reply<xcb_query_tree_reply_t> tree(
      xcb_query_tree_reply(s.x, xcb_query_tree(s.x, s.root), nullptr));
  if (!tree) return found;
  const xcb_window_t* windows = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(s.x, xcb_get_window_attributes(s.x, windows[i]), nullptr));
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE) continue;
    const std::string pid = Property(s, windows[i], s.pid, XCB_ATOM_CARDINAL);
    if (pid.size() != 4 ||
        *reinterpret_cast<const std::uint32_t*>(pid.data()) != static_cast<std::uint32_t>(child)) {
      continue;
    }
    const std::string name = Property(s, windows[i], s.name, s.utf8);
    if (EndsWith(name, title)) found.main = windows[i];
    if (name == "ファイルノルバス") found.box = true;
  }
  return found;
}

// Whether the file list of the main window shows rows.
bool ListDrawn(const Screen& s, xcb_window_t window) {
  Reply<xcb_get_geometry_reply_t> geometry(
      xcb_get_geometry_reply(s.x, xcb_get_geometry(s.x, window), nullptr));
  if (!geometry) return false;
  const auto& design = quandor::MainWindowDesign();
  const auto controls = quandor::design::Expand(design.controls);
  const quandor::design::ControlSpec* list = quandor::design::Find(controls, "File1");
  if (!list) return false;
  const int above = geometry->height - Px(design.clientHeight);
  // Inside the frame, without the scroll bars the list may show even while empty.
  const int left = Px(list->place.left) + 4, top = above + Px(list->place.top) + 4;
  const int width = Px(list->place.width) - 8 - 24, height = Px(list->place.height) - 8 - 24;
  if (width <= 0 || height <= 0 || top + height > geometry->height) return false;
  Reply<xcb_get_image_reply_t> image(xcb_get_image_reply(
      s.x,
      xcb_get_image(s.x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(left),
                    static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(height), ~0u),
      nullptr));
  if (!image || geometry->depth < 24) return false;
  const std::uint8_t* pixels = xcb_get_image_data(image.get());
  const int bytes = xcb_get_image_data_length(image.get());
  // Painted rows are dark text on a light ground; a window not painted yet shows the black
  // of the screen behind it.
  int dark = 0, light = 0;
  for (int i = 0; i + 3 < bytes; i += 4) {
    const int sum = pixels[i] + pixels[i + 1] + pixels[i + 2];  // blue, green, red
    if (sum < 3 * 100) ++dark;
    if (sum > 3 * 200) ++light;
  }
  return dark > 40 && light > bytes / 4 / 2;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  const bool expectBox = argc > 1 && std::strcmp(argv[1], "--box") == 0;
  if (expectBox) ++first;
  if (argc < first + 2) {
    std::fprintf(stderr, "usage: e2e_start [--box] TITLE PROGRAM [ARGS...]\n");
    return 2;
  }
  const std::string title = argv[first];
  Screen s;
  s.x = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(s.x)) {
    std::fprintf(stderr, "no X display\n");
    return 2;
  }
  s.root = xcb_setup_roots_iterator(xcb_get_setup(s.x)).data->root;
  s.pid = Atom(s.x, "_NET_WM_PID");
  s.name = Atom(s.x, "_NET_WM_NAME");
  s.utf8 = Atom(s.x, "UTF8_STRING");

  const auto start = Clock::now();
  const pid_t child = ::fork();
  if (child == 0) {
    ::execvp(argv[first + 1], argv + first + 1);
    ::_exit(127);
  }
  bool answered = false, drawn = false;
  double ms = -1;
  while (Clock::now() - start < std::chrono::seconds(60)) {
    int status = 0;
    if (::waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "the program ended before its window was drawn\n");
      return 1;
    }
    const Found found = Look(s, child, title);
    if (found.box && !answered) {
      answered = std::system("xdotool key Return") == 0;
    }
    drawn = drawn || (found.main && ListDrawn(s, found.main));
    if (drawn && !found.box && (!expectBox || answered)) {
      ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(child, SIGTERM);
  ::waitpid(child, nullptr, 0);
  xcb_disconnect(s.x);
  if (ms < 0) {
    std::fprintf(stderr, "the window was not drawn within a minute\n");
    return 1;
  }
  std::printf("%.1f\n", ms);
  return 0;
}
