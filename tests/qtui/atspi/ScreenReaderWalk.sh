#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Runs the real program as a screen reader meets it: on its own X server (Xvfb) with a window
# manager (openbox), its own D-Bus session and accessibility bus, and a second drive of its own
# (a tmpfs in a mount namespace of its own), then walks it with the keyboard (ScreenReaderWalk.py)
# and checks what the accessibility tree reports at each step.
#
#   ScreenReaderWalk.sh QUANDOR MODE      MODE: walk, listener or orca (see the .py)
#
# Exits 77 (skipped) when a tool it needs is missing or no mount namespace can be made.
set -uo pipefail
program="$(realpath "$1")"
mode="$2"
here="$(cd "$(dirname "$0")" && pwd)"
python=/usr/bin/python3
for tool in Xvfb dbus-run-session openbox xdotool xprop unshare; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is not installed"; exit 77; }
if [ "$mode" = orca ]; then
  command -v orca >/dev/null && command -v speech-dispatcher >/dev/null ||
    { echo "skipped: orca or speech-dispatcher is not installed"; exit 77; }
fi

if [ "${QUANDOR_WALK_INSIDE:-}" != 1 ]; then
  # shellcheck source=scripts/lib.sh
  source "$here/../../../scripts/lib.sh"
  work="$(mktemp -d)"
  chmod 755 "$work"
  trap 'kill "${wm_pid:-}" "${xvfb_pid:-}" 2>/dev/null
    if [ -n "${QUANDOR_WALK_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi' EXIT
  # No auto-repeat: on a busy machine a key held a little long would come twice.
  start_virtual_screen 1280x1024 -r || exit 1
  mkdir -p "$work/home" "$work/drive"
  HOME="$work/home" openbox --sm-disable >/dev/null 2>&1 &
  wm_pid=$!
  # A drive of the walk's own, so a drive change goes where the walk says, whatever this
  # machine mounts.
  if ! unshare -m true 2>/dev/null; then
    echo "skipped: no mount namespace can be made here (needs root)"
    exit 77
  fi
  QUANDOR_WALK_INSIDE=1 WORK="$work" unshare -m --propagation private "$0" "$program" "$mode"
  exit $?
fi

mount -t tmpfs -o size=4m,mode=755 quandor-walk "$WORK/drive" || {
  echo "skipped: no tmpfs can be mounted here"
  exit 77
}
data="$WORK/drive/data"
mkdir -p "$data/sub" "$WORK/home/.config/Quandor"
touch "$data/a.txt" "$data/b.txt" "$data/c.log"
# shellcheck source=tests/qtui/atspi/Settings.sh
source "$here/Settings.sh"
write_settings "$WORK/home/.config/Quandor/Quandor.Ini" "$data"
cd "$data" || exit 1
HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config" XDG_RUNTIME_DIR="$WORK/home" \
  PYTHONDONTWRITEBYTECODE=1 dbus-run-session -- "$python" "$here/ScreenReaderWalk.py" "$program" "$mode" "$WORK" \
  2> >(grep -v -e 'dbus-daemon' -e 'SpiRegistry' >&2)
