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

# start_virtual_screen: starts Xvfb (1024 x 768) on a free display number, exports DISPLAY
# and sets xvfb_pid; the caller stops it.
start_virtual_screen() {
  local number=99
  while [ -e "/tmp/.X${number}-lock" ]; do number=$((number + 1)); done
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=":$number"
  sleep 1
}

# What building the program and its tests needs on Debian 12.
QUANDOR_BUILD_PACKAGES=(qt6-base-dev cmake ninja-build g++ libgtest-dev unicode-data
  fonts-ipafont-gothic qt6-translations-l10n xvfb xauth
  at-spi2-core dbus-daemon libglib2.0-bin)  # the last three: reading the AT-SPI tree

# What checking the desktop files and building the Debian package needs.
QUANDOR_PACKAGING_PACKAGES=(desktop-file-utils appstream dpkg-dev python3)

# What the stamping tests make and mount their small volumes with (ext4, FAT, NTFS, and a
# FUSE folder that is not NTFS).
QUANDOR_VOLUME_PACKAGES=(e2fsprogs dosfstools fusefat ntfs-3g bindfs mount)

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
    "$@" env WINEPREFIX="$prefix" WINEDEBUG=-all LANG=C.UTF-8 \
      /usr/lib/wine/wine64 reg add "$key" /v "$face" /d IPAPGothic /f >/dev/null 2>&1 || return 1
  done
  # The fixed-width faces stay fixed-width.
  for face in "MS Gothic" "ＭＳ ゴシック"; do
    "$@" env WINEPREFIX="$prefix" WINEDEBUG=-all LANG=C.UTF-8 \
      /usr/lib/wine/wine64 reg add "$key" /v "$face" /d IPAGothic /f >/dev/null 2>&1 || return 1
  done
}
