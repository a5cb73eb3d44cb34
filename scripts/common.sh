# Shared by scripts/run and scripts/test: package set-up and the build.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${GLOBINA_BUILD_DIR:-$ROOT/build}"

die() { echo "error: $*" >&2; exit 1; }

# Packages the program and its tests need on Debian/Ubuntu.
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  # SVG plugins for the icon; validators and .deb tools for the packaging tests
  libqt6svg6 desktop-file-utils appstream dpkg-dev
)

# Installs whichever of the given packages are missing; root runs apt-get itself,
# anyone else through sudo.
ensure_packages() {
  local missing=() pkg
  for pkg in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0

  command -v apt-get >/dev/null || die "apt-get not found: install ${missing[*]} by hand"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || die "not root and no sudo: install ${missing[*]} by hand"
    sudo=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq || die "apt-get update failed"
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" \
    || die "could not install: ${missing[*]}"
}

# Configures (once) and builds the main tree.
build_project() {
  if [ ! -f "$BUILD_DIR/CMakeCache.txt" ]; then
    cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      || die "cmake configure failed"
  fi
  cmake --build "$BUILD_DIR" || die "build failed"
}
