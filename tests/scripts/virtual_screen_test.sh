#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The virtual screen of scripts/lib.sh, on which scripts/run and scripts/screenshots start the
# program, one start after another: it takes a connection as soon as it is started, and it
# keeps serving when its last client has left. An X server that resets then refuses whoever
# connects during the reset, and the Qt program aborts when its connection is refused; the
# reset is seen here as the loss of a root window property that a client that has left set.
set -uo pipefail
# shellcheck source=scripts/lib.sh
source "$(dirname "$0")/../../scripts/lib.sh"
for tool in Xvfb xprop; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool not found"; exit 0; }
done

start_virtual_screen || exit 1
trap 'kill "$xvfb_pid" 2>/dev/null' EXIT
if ! xprop -root -f QUANDOR_PROBE 8s -set QUANDOR_PROBE kept; then
  echo "FAIL: the screen took no connection right after its start"
  exit 1
fi
kept="$(xprop -root QUANDOR_PROBE 2>&1)"
if [ "$kept" != 'QUANDOR_PROBE(STRING) = "kept"' ]; then
  echo "FAIL: the screen reset when its last client left ($kept)"
  exit 1
fi
echo "the screen kept serving"
