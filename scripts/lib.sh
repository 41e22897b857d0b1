# SPDX-License-Identifier: MIT
# Shared by the scripts: installs what is missing with apt-get, as root or through sudo.
quandor_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# install_packages PKG... : installs those of the packages that are not installed yet.
install_packages() {
  local missing=()
  local pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1; then
      sudo="sudo"
    else
      echo "Missing packages (${missing[*]}): run this as root or install sudo." >&2
      return 1
    fi
  fi
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# quandor_version: prints the program's version, the one project(VERSION) in CMakeLists.txt
# gives (such as 1.0), or fails.
quandor_version() {
  local version
  version="$(sed -n 's/^project(Quandor[^)]*VERSION \([0-9][0-9.]*\).*/\1/p' \
    "$quandor_root/CMakeLists.txt" | head -1)"
  [ -n "$version" ] || { echo "No project(Quandor VERSION ...) in CMakeLists.txt" >&2; return 1; }
  echo "$version"
}

# start_virtual_screen [SIZE [OPTION...]]: starts Xvfb (SIZE, default 1024x768, and the
# further Xvfb options given) on a free display number, exports DISPLAY and sets xvfb_pid once
# the server takes connections; the caller stops it.
# Xvfb picks the number itself (-displayfd), so two scripts starting at once never share one.
# -noreset: an X server otherwise resets whenever its last client leaves, and a program that
# connects during the reset is refused (Qt then aborts); between two programs started one
# after the other there is such a moment.
start_virtual_screen() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" -nolisten tcp "${@:2}" 3>"$fifo" \
    >/dev/null 2>&1 &
  xvfb_pid=$!
  local number=""
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$number"
}

# What building the program and its tests needs on Debian 12.
QUANDOR_BUILD_PACKAGES=(qt6-base-dev cmake ninja-build g++ libgtest-dev unicode-data
  fonts-ipafont-gothic qt6-translations-l10n xvfb xauth x11-utils
  at-spi2-core dbus-daemon libglib2.0-bin  # reading the AT-SPI tree
  python3-pyatspi gir1.2-atspi-2.0 openbox xdotool)  # the screen reader's keyboard walk

# What checking the desktop files, building the Debian package (cpack needs `file`) and
# checking it with lintian need.
QUANDOR_PACKAGING_PACKAGES=(desktop-file-utils appstream dpkg-dev file lintian man-db python3)

# What the stamping tests make and mount their small volumes with (ext4, FAT, NTFS, and a
# FUSE folder that is not NTFS), and what the volume tests build their own FUSE volume with.
QUANDOR_VOLUME_PACKAGES=(e2fsprogs dosfstools fusefat ntfs-3g bindfs mount fuse3 libfuse3-dev pkgconf)

# What building Quandor.exe and the core for Windows and testing them under Wine needs on
# Debian 12. 32-bit Wine (wine32:i386) needs the i386 architecture: add_i386_architecture.
QUANDOR_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine64 wine32:i386
  locales tzdata xvfb xauth xdotool imagemagick zip)

# add_i386_architecture : lets apt install i386 packages (once; then refreshes the lists).
add_i386_architecture() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Adding the i386 architecture for 32-bit Wine"
  $sudo dpkg --add-architecture i386
  $sudo apt-get update -qq
}

# wine_japanese_fonts PREFIX [RUNNER...]: maps the faces a Japanese Windows draws its windows
# in onto the IPA fonts (fonts-ipafont-gothic), so Wine draws the dialog font ("MS Shell Dlg")
# in a proportional Japanese face as Windows does, not in the wider fixed-width one it falls
# back to, which cuts captions. Replacements apply only to faces the prefix does not have.
# RUNNER runs a command in the prefix's environment (another user, say); the names go in
# through UTF-8.
wine_japanese_fonts() {
  local prefix="$1" face
  shift
  local key='HKCU\Software\Wine\Fonts\Replacements'
  for face in "MS Shell Dlg" "MS Shell Dlg 2" "MS UI Gothic" "MS PGothic" "ＭＳ Ｐゴシック" \
    "Meiryo" "メイリオ" "Meiryo UI" "Yu Gothic" "游ゴシック" "Yu Gothic UI"; do
    "$@" env HOME="$prefix" WINEPREFIX="$prefix" WINEDEBUG=-all LANG=C.UTF-8 \
      /usr/lib/wine/wine64 reg add "$key" /v "$face" /d IPAPGothic /f >/dev/null 2>&1 || return 1
  done
  # The fixed-width faces stay fixed-width.
  for face in "MS Gothic" "ＭＳ ゴシック"; do
    "$@" env HOME="$prefix" WINEPREFIX="$prefix" WINEDEBUG=-all LANG=C.UTF-8 \
      /usr/lib/wine/wine64 reg add "$key" /v "$face" /d IPAGothic /f >/dev/null 2>&1 || return 1
  done
}

# ---- Wine ---------------------------------------------------------------------------------
# One way to start Wine for the tests, the black-box run and the benchmark: a 64-bit prefix
# (32-bit programs run in it through Wine's WoW64) in a virtual desktop of its own, on Xvfb.

# No Mono or Gecko installer at the first start, no menu entries on the host.
QUANDOR_WINE_DLL_OVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine_user=()
wine_prefix=""
wine_display=""
wine_xvfb_pid=""

# wine_choose_user FOLDER: as root, Wine runs as the ordinary user "nobody" where that user
# can reach FOLDER, because Wine lets root write to read-only files and the read-only checks
# would have to be skipped. Sets wine_user, the command prefix wine_run puts before Wine.
wine_choose_user() {
  wine_user=()
  if [ "$(id -u)" -eq 0 ] && id nobody >/dev/null 2>&1 && command -v setpriv >/dev/null &&
    setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$1"; then
    wine_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
  fi
}

# wine_own FOLDER...: creates the folders and gives them to the user Wine runs as.
wine_own() {
  mkdir -p "$@"
  [ ${#wine_user[@]} -eq 0 ] || chown -R nobody:nogroup "$@"
}

# wine_start_screen [FIRST]: Xvfb (1280 x 1024) on $QUANDOR_DISPLAY, or else on the first free
# display from FIRST (default 90); sets wine_display. A display given in $QUANDOR_DISPLAY that
# an X server holds already is used as it is; wine_stop stops only a server started here.
wine_start_screen() {
  if [ -n "${QUANDOR_DISPLAY:-}" ]; then
    wine_display=":${QUANDOR_DISPLAY#:}"
    [ -e "/tmp/.X${wine_display#:}-lock" ] && return 0
  else
    local number="${1:-90}"
    while [ -e "/tmp/.X${number}-lock" ]; do number=$((number + 1)); done
    wine_display=":$number"
  fi
  # -noreset: see start_virtual_screen.
  Xvfb "$wine_display" -screen 0 1280x1024x24 -nolisten tcp -ac -noreset >/dev/null 2>&1 &
  wine_xvfb_pid=$!
}

# wine_run COMMAND...: runs a command in wine_prefix on wine_display, as wine_user (with the
# prefix as its home: "nobody" has none).
wine_run() {
  "${wine_user[@]}" env HOME="$wine_prefix" WINEPREFIX="$wine_prefix" WINEDEBUG=-all \
    DISPLAY="$wine_display" WINEDLLOVERRIDES="$QUANDOR_WINE_DLL_OVERRIDES" "$@"
}

# wine_export: the same for every command from here on, for a script that runs Wine itself.
wine_export() {
  export WINEPREFIX="$wine_prefix" WINEDEBUG=-all DISPLAY="$wine_display" \
    WINEDLLOVERRIDES="$QUANDOR_WINE_DLL_OVERRIDES"
}

# wine_start PREFIX: makes the prefix for wine_user and starts its session on wine_display
# (wine_start_screen first). Stop it with wine_stop. Wine refuses a prefix that another user
# owns: one under build/ is made afresh, any other is left alone and the start fails.
wine_start() {
  wine_prefix="$(realpath -m "$1")"
  local owner
  owner="$(id -un)"
  [ ${#wine_user[@]} -gt 0 ] && owner=nobody
  if [ -d "$wine_prefix" ] && [ "$(stat -c %U "$wine_prefix")" != "$owner" ]; then
    case "$wine_prefix/" in
      "$(realpath "$quandor_root")/build/"*) rm -rf "$wine_prefix" ;;
      *) echo "The Wine prefix $wine_prefix belongs to another user than $owner." >&2 && return 1 ;;
    esac
  fi
  mkdir -p "$wine_prefix"
  [ ${#wine_user[@]} -eq 0 ] || chown nobody:nogroup "$wine_prefix"
  wine_prepare_prefix
}

# wine_prepare_prefix: the prefix's settings and a settled session. The server first, so
# that later programs do not wait on Wine's own service processes.
wine_prepare_prefix() {
  wine_run /usr/lib/wine/wineserver64 -p
  wine_run /usr/lib/wine/wine64 wineboot -i </dev/null >/dev/null 2>&1 || true
  wine_run /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f \
    >/dev/null 2>&1
  wine_run /usr/lib/wine/wine64 reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default \
    /d 1024x768 /f >/dev/null 2>&1
  # A fresh prefix's first start has already opened its desktop without that setting, and with
  # no window manager on Xvfb no window of it ever takes the keyboard focus: restart the
  # server and start the session again (services, desktop), so that every program from here
  # on runs in the virtual desktop of a settled session.
  wine_run /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  wine_run /usr/lib/wine/wineserver64 -w
  wine_run /usr/lib/wine/wineserver64 -p
  wine_run /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
  wine_japanese_fonts "$wine_prefix" "${wine_user[@]}" ||
    echo "Wine: the Japanese font replacements could not be set" >&2
}

# wine_stop: ends the prefix's Wine server and the Xvfb that wine_start_screen started.
wine_stop() {
  [ -z "$wine_prefix" ] || wine_run /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  [ -z "$wine_xvfb_pid" ] || kill "$wine_xvfb_pid" 2>/dev/null || true
}

# japanese_locale: the ja_JP.UTF-8 locale, made once into build/locale (run with LOCPATH
# there); without it Wine silently stays on code page 1252. Sets quandor_locales.
japanese_locale() {
  quandor_locales="$quandor_root/build/locale"
  if [ ! -d "$quandor_locales/ja_JP.UTF-8" ]; then
    mkdir -p "$quandor_locales"
    localedef -i ja_JP -f UTF-8 "$quandor_locales/ja_JP.UTF-8"
  fi
}
