# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What every script shares: the packages, root rights, failing with a message, the
# build folders and the commands that run. The builds themselves are CMakePresets.json's.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
# Qt for Windows, built once per machine (scripts/build-windows-qt), outside the clone.
WINDOWS_QT_CACHE="${GLOBINA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/globina}/windows-qt"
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
