#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Which platform the real program takes in a Wayland session that also offers X11 (weston with
# XWayland, headless): with no platform named, its main window is an X11 window of XWayland,
# framed by the compositor's window manager, whose frame follows the window's hints (only a
# close box; Qt's own Wayland title bar would show minimise and maximise). When the user names
# Wayland (QT_QPA_PLATFORM=wayland, or -platform wayland), the program keeps to it: it shows
# its window through Wayland, and XWayland has no window of it.
#
#   XWaylandPlatform.sh QUANDOR QT_PLATFORM_PLUGINS
#
# Exits 77 (skipped) when weston, Xwayland, xdotool, xprop, xwininfo or Qt's Wayland platform
# (qt6-wayland, in QT_PLATFORM_PLUGINS) is missing.
set -uo pipefail
program="$(realpath "$1")"
for tool in weston Xwayland xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
compgen -G "$2/libqwayland-*.so" >/dev/null ||
  { echo "skipped: Qt's Wayland platform (qt6-wayland) is not in $2"; exit 77; }

readonly title="ファイルノルバスユーティリティ Ver1.0"
work="$(mktemp -d)"
chmod 700 "$work"
trap 'kill "${app_pid:-}" "${weston_pid:-}" 2>/dev/null; wait; rm -rf "$work"' EXIT
mkdir -p "$work/home/.config/Quandor" "$work/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
  --socket=quandor-wayland --xwayland --log="$work/weston.log" >/dev/null 2>&1 &
weston_pid=$!
# Weston names the X display it has opened for XWayland (which starts at the first client).
x_display=""
for _ in $(seq 300); do
  x_display="$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" \
    2>/dev/null)"
  [ -n "$x_display" ] && [ -S "$work/quandor-wayland" ] && break
  sleep 0.1
done
[ -n "$x_display" ] || { echo "FAIL: weston opened no X display"; cat "$work/weston.log"; exit 1; }
export DISPLAY="$x_display" WAYLAND_DISPLAY=quandor-wayland XDG_SESSION_TYPE=wayland
echo "weston: Wayland display $WAYLAND_DISPLAY, XWayland display $DISPLAY"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# shellcheck source=tests/qtui/x11/MotifHints.sh
source "$(dirname "$0")/MotifHints.sh"

# x11_window: the program's main window on XWayland's display (empty when there is none).
x11_window() { xdotool search --name "^${title}\$" 2>/dev/null | head -1; }

# start ENV=VALUE... [-- ARGUMENT...]: starts the program in the data folder, its error output
# (with the Wayland messages when WAYLAND_DEBUG is among the settings) in $work/app.log.
start() {
  local settings=() arguments=()
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do settings+=("$1"); shift; done
  [ $# -gt 0 ] && shift
  arguments=("$@")
  (cd "$work/data" && exec env "${settings[@]}" "$program" "${arguments[@]}") \
    >/dev/null 2>"$work/app.log" &
  app_pid=$!
}

stop() {
  kill "$app_pid" 2>/dev/null
  wait "$app_pid" 2>/dev/null
  app_pid=""
}

# With no platform named: an X11 window of XWayland, in the compositor's frame.
start XDG_SESSION_TYPE=wayland
main=""
for _ in $(seq 300); do
  main="$(x11_window)"
  [ -n "$main" ] && break
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$main" ]; then
  fail "no platform named: the main window is no X11 window of XWayland"
  sed 's/^/  program: /' "$work/app.log" | head -20
else
  echo "no platform named: the main window is X11 window $main"
  read_motif "$main"
  echo "  _MOTIF_WM_HINTS = $motif"
  if [ -z "${motif_decorations:-}" ]; then
    fail "the main window sends no Motif functions and decorations ($motif)"
  else
    check_fixed_motif "main"
  fi
  # The compositor's window manager has taken it into a frame of its own.
  parent="$(xwininfo -id "$main" -tree | sed -n 's/^ *Parent window id: //p')"
  echo "  parent: $parent"
  [[ "$parent" == *"(the root window)"* ]] && fail "the main window has no frame of weston's"
  kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
fi
stop

# The user names Wayland: the program shows its window through Wayland, none on XWayland.
for choice in "QT_QPA_PLATFORM=wayland --" "-- -platform wayland"; do
  read -r -a words <<<"$choice"
  start XDG_SESSION_TYPE=wayland WAYLAND_DEBUG=client "${words[@]}"
  shown=""
  for _ in $(seq 300); do
    grep -qF "set_title(\"$title\")" "$work/app.log" && { shown=yes; break; }
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$shown" ]; then
    fail "$choice: the program gave its window no title through Wayland"
    grep -v '^\[' "$work/app.log" | sed 's/^/  program: /' | head -20
  else
    echo "$choice: the main window is shown through Wayland"
  fi
  [ -z "$(x11_window)" ] || fail "$choice: the main window is an X11 window of XWayland"
  kill -0 "$app_pid" 2>/dev/null || fail "$choice: the program ended"
  stop
done

[ "$failures" -eq 0 ] && echo "the platform as expected"
exit $((failures > 0))
