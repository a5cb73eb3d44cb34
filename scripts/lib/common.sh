# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every script shares: the packages, root rights, failing with a message, the
# build folders and the commands that run. The builds themselves are CMakePresets.json's.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# What a machine builds once, outside the clone: Qt for Windows and for the browser
# (scripts/build-qt).
GLOBINA_CACHE="${GLOBINA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/globina}"
# Compile and test jobs at once, for every cmake --build and ctest the scripts start.
JOBS="${GLOBINA_JOBS:-$(nproc)}"
export CMAKE_BUILD_PARALLEL_LEVEL="$JOBS" CTEST_PARALLEL_LEVEL="$JOBS"

die() { echo "error: $*" >&2; exit 1; }

# The folder of the build NAME, as CMakePresets.json names it (build-asan, build-fuzz,
# build-lint, build-windows, ...), or of the stages' logs (build-logs); without a name
# the default build's own.
build_dir() {
  echo "$ROOT/build${1:+-$1}"
}

# Runs a command after printing it, so that a log shows what ran.
run() {
  echo "\$ $*"
  "$@"
}

# Configures the preset CONFIGURE and builds the build preset BUILD, CONFIGURE's
# own when not given (the program alone is the build preset program of default).
build_preset() {
  local configure=$1 build=${2:-$1}
  (cd "$ROOT" && run cmake --preset "$configure" && run cmake --build --preset "$build") \
    || die "build of the preset $build failed"
}

# Packages the program needs to build and run on Debian/Ubuntu (scripts/run): the
# compilers, Qt, the fonts the window draws with, and the SVG plugin that draws the
# window icon at build time.
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libqt6svg6
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
)

# What the tests and benchmarks need beyond that (scripts/test).
TEST_PACKAGES=(
  libgtest-dev libgmock-dev libbenchmark-dev
  # the reference the 64-bit-significand arithmetic is tested against
  libmpfr-dev
  # validators, .deb tools and lintian for the packaging tests
  desktop-file-utils appstream dpkg-dev lintian
  # the screen-reader checks: an X server, a D-Bus session, the AT-SPI bus and its client;
  # Orca itself, and xdotool to give the window the focus as a window manager would
  xvfb dbus at-spi2-core python3-pyatspi orca xdotool espeak-ng
  # the Wayland check: a compositor with a headless backend, and Qt's Wayland plugin
  weston qt6-wayland
)

# What scripts/test and scripts/lint need beyond that: clang with libFuzzer's runtime,
# llvm-symbolizer for readable sanitizer reports, and the linters.
CHECK_PACKAGES=(
  clang libclang-rt-14-dev llvm
  clang-tidy clang-format cppcheck reuse
)

# The builds for other platforms: compilers, emulators, and the arm64 libraries
# (multiarch) that the aarch64 tests and the arm64 program link.
CROSS_PACKAGES=(
  g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64
  qt6-base-dev:arm64 libgl-dev:arm64 libqt6svg6:arm64
)

# The Windows program: MinGW-w64 (which also builds Qt for Windows from Debian's
# qt6-base source), Wine, the locales whose regional settings Wine hands on, wixl for
# the installer, and the X server and screenshot tools its window check uses.
WINDOWS_PACKAGES=(
  g++-mingw-w64-x86-64-posix wine64 locales wixl msitools xvfb imagemagick
)

# Runs a command as root: directly when root, through sudo otherwise.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    command -v sudo >/dev/null || die "not root and no sudo: run $* by hand"
    sudo "$@"
  fi
}

# Installs whichever of the given packages are missing (NAME:ARCH for another
# architecture, which is added to dpkg first).
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand"
  for pkg in "${missing[@]}"; do
    if [[ $pkg == *:* ]] && ! dpkg --print-foreign-architectures | grep -qx "${pkg#*:}"; then
      as_root dpkg --add-architecture "${pkg#*:}" || die "could not add architecture ${pkg#*:}"
    fi
  done
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # Another apt run (an unattended upgrade, a second checkout's script) holds the
  # lock for a while; wait for it rather than fail. --no-remove: a package of
  # another architecture must never take one of the machine's own away.
  local lock=(-o DPkg::Lock::Timeout=900)
  as_root apt-get "${lock[@]}" update -qq || die "apt-get update failed"
  as_root apt-get "${lock[@]}" install -y -qq --no-install-recommends --no-remove "${missing[@]}" \
    || die "could not install: ${missing[*]}"
}
