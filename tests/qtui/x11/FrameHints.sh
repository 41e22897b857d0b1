#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What the real program's three windows ask of an X11 window manager: on its own X server
# (Xvfb) with a window manager (openbox, for focus and keys), the main window, the key
# assignment dialog and the About window are each read with xprop. Each has a fixed size
# (minimum = maximum), Motif hints that offer closing and moving but neither minimising nor
# maximising, and a title bar with its window menu; a window manager that honours these
# (xfwm4, icewm) offers only the close box. The main window is a normal top-level window
# (in the task bar); the dialogs are dialogs, transient for the main window.
#
#   FrameHints.sh QUANDOR
#
# Exits 77 (skipped) when Xvfb, openbox, xdotool or xprop is missing.
set -uo pipefail
program="$(realpath "$1")"
for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../../scripts/lib.sh"
work="$(mktemp -d)"
trap 'kill "${app_pid:-}" "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null; rm -rf "$work"' EXIT
start_virtual_screen || exit 1
mkdir -p "$work/home/.config/Quandor" "$work/data"
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_RUNTIME_DIR="$work"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
# A window mapped before openbox has taken the screen stays unmanaged: wait for its mark.
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
cd "$work/data" || exit 1
QT_QPA_PLATFORM=xcb "$program" >/dev/null 2>&1 &
app_pid=$!

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# active_window: the window the window manager has active, 0x0 when none.
active_window() {
  xprop -root -notype _NET_ACTIVE_WINDOW 2>/dev/null | awk '$NF ~ /^0x/ {print $NF}'
}

# wait_active WANTED|-OTHER_THAN: waits (up to 30 s) until WANTED is the active window, or
# (with a leading -) until some window other than OTHER_THAN is; prints the active window.
wait_active() {
  local id
  for _ in $(seq 300); do
    id="$(active_window)"
    if [ -n "$id" ] && [ $((id)) -ne 0 ]; then
      if [[ "$1" == -* ]]; then
        [ $((id)) -ne $((${1#-})) ] && { echo "$id"; return 0; }
      elif [ $((id)) -eq $(($1)) ]; then
        echo "$id"
        return 0
      fi
    fi
    sleep 0.1
  done
  return 1
}

# shellcheck source=tests/qtui/x11/MotifHints.sh
source "$(dirname "$0")/MotifHints.sh"

# check_frame NAME WINDOW: the hints every fixed window sends.
check_frame() {
  local name="$1" id="$2" sizes
  read_motif "$id"
  if [ -z "${motif_decorations:-}" ]; then
    fail "$name: no _MOTIF_WM_HINTS"
    return
  fi
  echo "$name: _MOTIF_WM_HINTS = $motif"
  check_fixed_motif "$name"
  ((motif_functions & MWM_FUNC_MOVE)) || fail "$name: cannot be moved (functions $motif_functions)"
  ((motif_decorations & MWM_DECOR_TITLE)) || fail "$name: asks for no title bar"
  ((motif_decorations & MWM_DECOR_MENU)) || fail "$name: asks for no window menu"
  sizes="$(xprop -id "$id" WM_NORMAL_HINTS |
    sed -n 's/.*program specified \(minimum\|maximum\) size: \([0-9]*\) by \([0-9]*\).*/\2x\3/p')"
  echo "$name: minimum and maximum size:" $sizes
  read -r min max <<<"$(echo $sizes)"
  [ -n "${min:-}" ] && [ "$min" = "${max:-}" ] || fail "$name: its size is not fixed ($sizes)"
}

# check_kind NAME WINDOW TYPE TRANSIENT_FOR: the window type and owner it sends.
check_kind() {
  local name="$1" id="$2" type owner
  type="$(xprop -id "$id" -notype _NET_WM_WINDOW_TYPE | sed -n 's/^_NET_WM_WINDOW_TYPE = //p')"
  owner="$(xprop -id "$id" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
  echo "$name: _NET_WM_WINDOW_TYPE = $type; transient for ${owner:-nothing}"
  [ "${type%%,*}" = "_NET_WM_WINDOW_TYPE_$3" ] || fail "$name: type $type, not $3"
  if [ -z "$4" ]; then
    [ -z "$owner" ] || fail "$name: transient for $owner"
  else
    [ -n "$owner" ] && [ $((owner)) -eq $(($4)) ] || fail "$name: transient for ${owner:-nothing}"
  fi
}

main="$(wait_active -0)" || { echo "FAIL: the main window did not open"; exit 1; }
check_frame main "$main"
check_kind main "$main" NORMAL ""
xprop -id "$main" -notype _NET_WM_STATE | grep -q SKIP_TASKBAR && fail "main: kept out of the task bar"

xdotool key --delay 150 alt+s Right Return
if keys="$(wait_active "-$main")"; then
  check_frame keyasign "$keys"
  check_kind keyasign "$keys" DIALOG "$main"
  xdotool key Escape
else
  fail "the key assignment dialog did not open"
fi

wait_active "$main" >/dev/null || fail "the main window did not come back"
xdotool key --delay 150 alt+h Return
if about="$(wait_active "-$main")"; then
  check_frame about "$about"
  check_kind about "$about" DIALOG "$main"
else
  fail "the About window did not open"
fi

[ "$failures" -eq 0 ] && echo "all frame hints as expected"
exit $((failures > 0))
