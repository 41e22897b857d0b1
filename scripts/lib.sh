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
  apt_update $sudo || return 1
  DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
    --no-install-recommends "${missing[@]}"
}

# apt_update [sudo]: refreshes the package lists. Another apt-get or dpkg (another of these
# scripts, say) may hold the package manager's locks: this waits for them, up to ten minutes,
# as the installs do (DPkg::Lock::Timeout), rather than fail at once.
apt_update() {
  local tries=0 errors
  until errors="$("$@" apt-get -o DPkg::Lock::Timeout=600 update -qq 2>&1 >/dev/null)"; do
    tries=$((tries + 1))
    if ! grep -q "Could not get lock" <<<"$errors" || [ $tries -ge 120 ]; then
      echo "$errors" >&2
      return 1
    fi
    sleep 5
  done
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

# xvfb_start SIZE [OPTION...]: starts Xvfb with one screen of SIZE (such as 1024x768) and the
# further Xvfb options given, on a free display number, and sets started_display (":N") and
# started_pid once the server takes connections; the caller stops it. Xvfb picks the number itself (-displayfd), so two scripts starting at
# once never share one, whatever mount namespace or lock files the other server has.
# -noreset: an X server otherwise resets whenever its last client leaves, and a program that
# connects during the reset is refused (Qt then aborts); between two programs started one
# after the other there is such a moment.
xvfb_start() {
  local fifo
  fifo="$(mktemp -u)"
  mkfifo "$fifo"
  Xvfb -displayfd 3 -noreset -screen 0 "${1}x24" -nolisten tcp "${@:2}" 3>"$fifo" \
    >/dev/null 2>&1 &
  started_pid=$!
  local number=""
  read -r -t 30 number <"$fifo" || true
  rm -f "$fifo"
  if [ -z "$number" ]; then
    echo "Xvfb did not start" >&2
    return 1
  fi
  started_display=":$number"
}

# start_virtual_screen [SIZE [OPTION...]]: Xvfb (SIZE, default 1024x768, and the further
# options) as xvfb_start starts it; exports DISPLAY and sets xvfb_pid.
start_virtual_screen() {
  xvfb_start "${1:-1024x768}" "${@:2}" || return 1
  xvfb_pid="$started_pid"
  export DISPLAY="$started_display"
}

# debian_build_depends: the packages that Build-Depends in debian/control names (without
# versions, build profiles or alternatives), less debhelper-compat, the packaging's own tool.
debian_build_depends() {
  sed -n '/^Build-Depends:/,/^[^ ]/{ s/^Build-Depends://; /^[A-Za-z-]*:/d; p; }' \
    "$quandor_root/debian/control" | tr ',' '\n' | sed 's/[[(<|].*//' | awk 'NF { print $1 }' |
    grep -vx debhelper-compat
}

# What building the program and its tests needs on Debian 12: the package's Build-Depends
# (the one list), and build-essential (the compiler, make, dpkg-dev), which every Debian
# build has and Build-Depends therefore never names.
mapfile -t QUANDOR_BUILD_PACKAGES < <(echo build-essential; debian_build_depends)

# What building the Debian package (debhelper; dpkg-dev comes with build-essential),
# checking it with lintian (which reads the manual page with man-db) and checking the desktop
# files need.
QUANDOR_PACKAGING_PACKAGES=(debhelper lintian man-db desktop-file-utils appstream
  appstream-util python3)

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
  apt_update $sudo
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

# wine_choose_user: as root, Wine runs without root's capabilities. With them the kernel
# lets root open read-only files for writing, and the read-only checks would have to be
# skipped; without them root is held to each file's permission bits as any user is, and
# still reaches every folder it owns, wherever the clone is (root's own home, mode 0700,
# included). Sets wine_user, the command prefix wine_run puts before Wine.
wine_choose_user() {
  wine_user=()
  if [ "$(id -u)" -eq 0 ]; then
    wine_user=(setpriv --inh-caps=-all --bounding-set=-all)
  fi
}

# wine_own FOLDER...: creates the folders Wine writes in; as root, gives back to root what an
# earlier run of Wine as the user "nobody" left in them, which root without its capabilities
# could not write.
wine_own() {
  mkdir -p "$@"
  [ "$(id -u)" -ne 0 ] || chown -R 0:0 "$@"
}

# wine_start_screen: sets wine_display to $QUANDOR_DISPLAY, an X display that runs already
# (a screen to watch the tests on, say), or else starts Xvfb (1280 x 1024) on a free display
# (xvfb_start), which wine_stop stops.
wine_start_screen() {
  if [ -n "${QUANDOR_DISPLAY:-}" ]; then
    wine_display=":${QUANDOR_DISPLAY#:}"
    return 0
  fi
  xvfb_start 1280x1024 || return 1
  wine_display="$started_display"
  wine_xvfb_pid="$started_pid"
}

# wine_run COMMAND...: runs a command in wine_prefix on wine_display, as wine_user (with the
# prefix as its home).
wine_run() {
  "${wine_user[@]}" env HOME="$wine_prefix" WINEPREFIX="$wine_prefix" WINEDEBUG=-all \
    DISPLAY="$wine_display" WINEDLLOVERRIDES="$QUANDOR_WINE_DLL_OVERRIDES" "$@"
}

# wine_export: the same for every command from here on, for a script that runs Wine itself.
wine_export() {
  export WINEPREFIX="$wine_prefix" WINEDEBUG=-all DISPLAY="$wine_display" \
    WINEDLLOVERRIDES="$QUANDOR_WINE_DLL_OVERRIDES"
}

# wine_start PREFIX: makes the prefix and starts its session on wine_display
# (wine_start_screen first). Stop it with wine_stop. Wine refuses a prefix that another user
# owns (one that "nobody" ran the tests in before, say): one under build/ is made afresh, any
# other is left alone and the start fails.
wine_start() {
  wine_prefix="$(realpath -m "$1")"
  local owner
  owner="$(id -un)"
  if [ -d "$wine_prefix" ] && [ "$(stat -c %U "$wine_prefix")" != "$owner" ]; then
    case "$wine_prefix/" in
      "$(realpath "$quandor_root")/build/"*) rm -rf "$wine_prefix" ;;
      *) echo "The Wine prefix $wine_prefix belongs to another user than $owner." >&2 && return 1 ;;
    esac
  fi
  mkdir -p "$wine_prefix"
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

# ---- A stopped network drive for the Windows window tests ---------------------------------
# stopped_share_map HELPER FOLDER LETTER: mounts the FUSE test volume (HELPER, built as
# tests/quandor_test_volume) on FOLDER/mnt as a server that stopped for Wine's user (its
# "stopped-for" form: Wine's programs get no answer when they ask the volume's kind or its
# contents), and maps LETTER ("n") in wine_prefix onto it as a network drive (the dosdevices
# link and the registry's drive type), for tests/winui/StoppedShare_wintest.cpp. Needs root
# (FUSE mounts); stops the prefix's session, so the next program starts one that knows the
# drive. Fails, leaving nothing mapped, when it cannot be had; stopped_share_unmap undoes it.
stopped_share_pid=""
stopped_share_dir=""
stopped_share_letter=""
stopped_share_map() {
  local helper="$1" folder="$2" letter="$3" uid i
  [ "$(id -u)" -eq 0 ] && [ -x "$helper" ] && [ -e /dev/fuse ] || return 1
  uid="$(id -u)"  # Wine's user: as root too, Wine runs as root, only without its capabilities
  stopped_share_dir="$folder" stopped_share_letter="$letter"
  mkdir -p "$folder/mnt"
  umount -l "$folder/mnt" 2>/dev/null || true
  "$helper" "$folder/mnt" "$folder/requests.log" stopped-for "$uid" >"$folder/helper.log" 2>&1 &
  stopped_share_pid=$!
  disown "$stopped_share_pid" 2>/dev/null || true  # its end by a signal is no news
  for i in $(seq 100); do
    grep -q " $folder/mnt fuse" /proc/self/mounts && break
    sleep 0.1
  done
  grep -q " $folder/mnt fuse" /proc/self/mounts || { stopped_share_unmap; return 1; }
  ln -sfn "$folder/mnt" "$wine_prefix/dosdevices/$letter:"
  wine_run /usr/lib/wine/wine64 reg add 'HKLM\Software\Wine\Drives' /v "$letter:" /d network /f \
    >/dev/null 2>&1
  wine_restart_session
}
stopped_share_unmap() {
  [ -n "$stopped_share_letter" ] || return 0
  [ -z "$wine_prefix" ] || rm -f "$wine_prefix/dosdevices/$stopped_share_letter:"
  [ -z "$wine_prefix" ] || wine_run /usr/lib/wine/wine64 reg delete 'HKLM\Software\Wine\Drives' \
    /v "$stopped_share_letter:" /f >/dev/null 2>&1 || true
  umount -l "$stopped_share_dir/mnt" 2>/dev/null || true
  # Its threads that hold unanswered requests do not end by themselves.
  [ -z "$stopped_share_pid" ] || kill -9 "$stopped_share_pid" 2>/dev/null || true
  stopped_share_pid="" stopped_share_letter=""
  # A session that no longer knows the drive.
  [ -z "$wine_prefix" ] || wine_restart_session
}
# wine_restart_session: ends the prefix's session and starts a settled one (the server, then
# wineboot, as wine_prepare_prefix does), so the next programs meet its drives as they are now.
wine_restart_session() {
  wine_run /usr/lib/wine/wineserver64 -k 2>/dev/null || true
  wine_run /usr/lib/wine/wineserver64 -w
  wine_run /usr/lib/wine/wineserver64 -p
  wine_run /usr/lib/wine/wine64 wineboot </dev/null >/dev/null 2>&1 || true
}
