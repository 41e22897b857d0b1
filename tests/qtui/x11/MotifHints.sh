# SPDX-License-Identifier: MIT
# Sourced by the X11 window tests: the Motif hints a window sends (the MWM_* bits of Motif's
# MwmUtil.h), read with xprop, and what every one of the program's fixed windows asks by them.
# The caller defines fail MESSAGE.
readonly MWM_HINTS_FUNCTIONS=0x1 MWM_HINTS_DECORATIONS=0x2
readonly MWM_FUNC_ALL=0x1 MWM_FUNC_RESIZE=0x2 MWM_FUNC_MOVE=0x4 MWM_FUNC_MINIMIZE=0x8
readonly MWM_FUNC_MAXIMIZE=0x10 MWM_FUNC_CLOSE=0x20
readonly MWM_DECOR_ALL=0x1 MWM_DECOR_TITLE=0x8 MWM_DECOR_MENU=0x10 MWM_DECOR_MINIMIZE=0x20
readonly MWM_DECOR_MAXIMIZE=0x40

# read_motif WINDOW: sets motif (the property as xprop prints it) and motif_flags,
# motif_functions and motif_decorations; motif_decorations is empty when the window sends none.
read_motif() {
  motif="$(xprop -id "$1" -notype _MOTIF_WM_HINTS | sed -n 's/^_MOTIF_WM_HINTS = //p')"
  IFS=', ' read -r motif_flags motif_functions motif_decorations _ <<<"$motif"
}

# check_fixed_motif NAME: of the hints read_motif read, what a fixed window asks: functions
# and decorations named, closing offered, neither minimising nor maximising, no box for them.
check_fixed_motif() {
  local name="$1" flags="$motif_flags" functions="$motif_functions"
  local decorations="$motif_decorations"
  ((flags & MWM_HINTS_FUNCTIONS)) || fail "$name: the Motif hints name no functions"
  ((flags & MWM_HINTS_DECORATIONS)) || fail "$name: the Motif hints name no decorations"
  ((functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE))) &&
    fail "$name: offers minimising or maximising (functions $functions)"
  ((functions & MWM_FUNC_CLOSE)) || fail "$name: cannot be closed (functions $functions)"
  ((decorations & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE))) &&
    fail "$name: asks for a minimise or maximise box (decorations $decorations)"
}
