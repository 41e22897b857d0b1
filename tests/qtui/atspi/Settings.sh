# SPDX-License-Identifier: MIT
# Sourced by the accessibility walks: the settings file they start the program with.
# write_settings FILE DATA: F3 bound to DATA/*.txt, the other keys unbound, no log file, and
# DATA/*.* as the last folder and pattern.
write_settings() {
  local i value
  {
    printf '[Function Key]\r\n'
    for i in $(seq 12); do
      value=""
      [ "$i" = 3 ] && value="$2/*.txt"
      printf 'F%s=%s\r\n' "$i" "$value"
    done
    printf '[File]\r\nMakeLogFile=0\r\nLastPath=%s/*.*\r\n' "$2"
  } >"$1"
}
