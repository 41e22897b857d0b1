#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a screen reader hears of the value labels, read from the AT-SPI tree of the real
# program: on its own X server (Xvfb) and D-Bus session, with the accessibility bus running,
# each binding's label is named by its key and offers the binding as its description.
#
#   ValueLabels.sh QUANDOR
#
# Exits 77 (skipped) when Xvfb, dbus-run-session, gdbus or the AT-SPI bus launcher is missing.
set -uo pipefail
program="$1"
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session gdbus; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: at-spi2-core is not installed"; exit 77; }

if [ "${QUANDOR_ATSPI_INSIDE:-}" != 1 ]; then
  # shellcheck source=scripts/lib.sh
  source "$(dirname "$0")/../../../scripts/lib.sh"
  work="$(mktemp -d)"
  trap 'kill "${xvfb_pid:-}" 2>/dev/null; [ -z "${QUANDOR_ATSPI_KEEP:-}" ] && rm -rf "$work"' EXIT
  start_virtual_screen || exit 1
  mkdir -p "$work/cfg/Quandor" "$work/data"
  # shellcheck source=tests/qtui/atspi/Settings.sh
  source "$(dirname "$0")/Settings.sh"
  write_settings "$work/cfg/Quandor/Quandor.Ini" "$work/data"
  QUANDOR_ATSPI_INSIDE=1 WORK="$work" HOME="$work" \
    XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work" \
    dbus-run-session -- "$0" "$program" 2>/dev/null
  exit $?
fi

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=""
for _ in $(seq 50); do
  bus="$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
    --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^('\(.*\)',)$/\1/p")"
  [ -n "$bus" ] && break
  sleep 0.1
done
[ -n "$bus" ] || { echo "skipped: the accessibility bus did not start"; exit 77; }
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >"$WORK/program.log" 2>&1 &
app=$!
trap 'kill "$app" 2>/dev/null' EXIT

call() {  # NAME PATH INTERFACE.METHOD [ARGS...]
  local name="$1" path="$2" method="$3"
  shift 3
  gdbus call --address "$bus" --dest "$name" --object-path "$path" --method "$method" "$@" 2>/dev/null
}
property() {  # NAME PATH PROPERTY: the text of a string property of the Accessible interface
  call "$1" "$2" org.freedesktop.DBus.Properties.Get org.a11y.atspi.Accessible "$3" |
    sed -n "s/^(<'\(.*\)'>,)$/\1/p"
}
children() {  # NAME PATH: one "name path" a line
  # gdbus marks the type of the first path only.
  call "$1" "$2" org.a11y.atspi.Accessible.GetChildren |
    grep -o "('[^']*', \(objectpath \)\?'[^']*')" |
    sed "s/^('\([^']*\)', \(objectpath \)\?'\([^']*\)')$/\1 \3/"
}

# The program's application object, once it has registered.
root=""
for _ in $(seq 100); do
  root="$(children org.a11y.atspi.Registry /org/a11y/atspi/accessible/root | head -1)"
  [ -n "$root" ] && [ -n "$(children $root | head -1)" ] && break
  sleep 0.1
done
[ -n "$root" ] || { echo "FAILED: the program never showed on the accessibility bus"; exit 1; }
sleep 1  # the window's load has filled the labels by now

# Every object's name and description, breadth first.
heard="$WORK/heard.txt"
queue=("$root")
seen=0
while [ ${#queue[@]} -gt 0 ] && [ $seen -lt 3000 ]; do
  node="${queue[0]}"
  queue=("${queue[@]:1}")
  seen=$((seen + 1))
  read -r name path <<<"$node"
  printf '%s|%s\n' "$(property "$name" "$path" Name)" "$(property "$name" "$path" Description)" \
    >>"$heard"
  while read -r child; do [ -n "$child" ] && queue+=("$child"); done < <(children "$name" "$path")
done

status=0
expect() {  # NAME DESCRIPTION
  if grep -qxF "$1|$2" "$heard"; then
    echo "heard: $1, $2"
  else
    echo "FAILED: nothing named \"$1\" offers \"$2\"; heard:"
    grep -E '^F[0-9]+\|' "$heard" | sort -u
    status=1
  fi
}
expect F3 "$WORK/data/*.txt"
expect F1 "未登録"
expect F12 "未登録"
exit $status
