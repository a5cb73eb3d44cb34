# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run, scripts/test and scripts/lint: package set-up and the builds.
# shellcheck shell=bash
set -euo pipefail

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD_DIR="${GLOBINA_BUILD_DIR:-$ROOT/build}"
# Qt for Windows, built once per machine (scripts/build-windows-qt), outside the clone.
WINDOWS_QT_CACHE="${GLOBINA_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/globina}/windows-qt"
# Compile jobs at once; the CI machine has two cores.
JOBS="${GLOBINA_JOBS:-$(nproc)}"

die() { echo "error: $*" >&2; exit 1; }

# The folder of the build NAME, beside the main one (build-asan, build-fuzz, build-lint,
# build-logs, ...); without a name the main build's own.
build_dir() {
  echo "$BUILD_DIR${1:+-$1}"
}

# Packages the program and its tests need on Debian/Ubuntu.
BUILD_PACKAGES=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  # the reference the 64-bit-significand arithmetic is tested against
  libmpfr-dev
  qt6-base-dev libgl-dev
  fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra
  # the SVG plugin that draws the window icon at build time; validators, .deb tools
  # and lintian for the packaging tests
  libqt6svg6 desktop-file-utils appstream dpkg-dev lintian
  # the screen-reader checks: an X server, a D-Bus session, the AT-SPI bus and its client;
  # Orca itself, and xdotool to give the window the focus as a window manager would
  xvfb dbus at-spi2-core python3-pyatspi orca xdotool espeak-ng
  # the Wayland check: a compositor with a headless backend, and Qt's Wayland plugin
  weston qt6-wayland
)

# What scripts/test and scripts/lint need beyond that: clang with libFuzzer's runtime,
# llvm-symbolizer for readable sanitizer reports, the linters and jq for their compile database.
CHECK_PACKAGES=(
  clang libclang-rt-14-dev llvm
  clang-tidy clang-format cppcheck jq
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

# Configures DIR with the given cache settings when it has no cache yet or was
# configured with other settings, so a changed script takes effect without a clean.
configure_tree() {
  local dir=$1; shift
  local wanted="$*"
  if [ ! -f "$dir/CMakeCache.txt" ] || [ "$(cat "$dir/.globina-configure" 2>/dev/null)" != "$wanted" ]; then
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" || die "cmake configure of $dir failed"
    printf '%s' "$wanted" >"$dir/.globina-configure"
  fi
}

# Configures (once) and builds DIR.
build_tree() {
  local dir=$1; shift
  configure_tree "$dir" "$@"
  cmake --build "$dir" -j "$JOBS" || die "build of $dir failed"
}

# Configures (once) and builds the main tree.
build_project() {
  build_tree "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

# Runs the tests of DIR: ctest with the project's settings, in an environment with the
# NAME=VALUE words that follow DIR, and with the remaining ARGS after its own.
run_ctest() {
  local dir=$1; shift
  local vars=()
  while [[ ${1:-} =~ ^[A-Za-z_][A-Za-z0-9_]*= ]]; do
    vars+=("$1"); shift
  done
  env "${vars[@]}" ctest --test-dir "$dir" --output-on-failure --no-tests=error -j"$JOBS" "$@"
}

# Every test of the main build.
test_project() {
  run_ctest "$BUILD_DIR" || die "tests failed"
}

# The whole project with AddressSanitizer (LeakSanitizer on) and UndefinedBehaviorSanitizer.
build_sanitized() {
  build_tree "$(build_dir asan)" -DCMAKE_BUILD_TYPE=Debug -DGLOBINA_SANITIZE=ON -DGLOBINA_BUILD_BENCH=OFF
}

# Every test of the sanitized build; the first report fails it.
test_sanitized() {
  run_ctest "$(build_dir asan)" ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    || die "tests failed under the sanitizers (reports above)"
}

# The fuzz targets, built with clang and instrumented for libFuzzer.
configure_fuzzers() {
  configure_tree "$(build_dir fuzz)" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DGLOBINA_BUILD_FUZZ=ON -DGLOBINA_BUILD_UI=OFF -DGLOBINA_BUILD_TESTS=OFF -DGLOBINA_BUILD_BENCH=OFF
}

FUZZERS=(parse_number_fuzz:parse format_magnitude_fuzz:format extended_arithmetic_fuzz:arithmetic)

build_fuzzers() {
  configure_fuzzers
  cmake --build "$(build_dir fuzz)" -j "$JOBS" --target "${FUZZERS[@]%%:*}" \
    || die "build of the fuzz targets failed"
}

# Runs each fuzz target for GLOBINA_FUZZ_RUNS inputs (a million by default) from
# its checked-in seeds, with a fixed seed so that a run can be repeated; new
# inputs go to a scratch corpus in the fuzz build, never into fuzz/corpus.
run_fuzzers() {
  local runs="${GLOBINA_FUZZ_RUNS:-1000000}" seed="${GLOBINA_FUZZ_SEED:-1}" entry dir
  dir=$(build_dir fuzz)
  for entry in "${FUZZERS[@]}"; do
    local target=${entry%%:*} corpus=${entry#*:}
    local scratch="$dir/corpus/$corpus" log="$dir/$target.log" artifacts="$dir/artifacts/"
    [ -x "$dir/fuzz/$target" ] || die "$target is not built in $dir"
    rm -rf "$scratch" && mkdir -p "$scratch" "$artifacts"
    if ! "$dir/fuzz/$target" -runs="$runs" -seed="$seed" -max_len=64 -print_final_stats=1 \
        -artifact_prefix="$artifacts$target-" "$scratch" "$ROOT/fuzz/corpus/$corpus" >"$log" 2>&1; then
      tail -n 40 "$log" >&2
      local kind=crash
      if grep '^MISMATCH' "$log" >&2; then kind=mismatch; fi
      die "$target found a $kind (full log $log; the input is saved under $artifacts)"
    fi
    local tried
    tried=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    [ -n "$tried" ] || die "$target printed no statistics (log $log)"
    echo "$target: $tried inputs tried, 0 mismatches, 0 crashes"
  done
}

# Each GoogleTest program's and Qt Test program's figures from DIR's last ctest run.
test_figures() {
  awk '
    /^[0-9]+\/[0-9]+ Testing: / { name = $3 }
    /^\[==========\] [0-9]+ tests? from .* ran/ { ran = $2 }
    /^\[  PASSED  \] [0-9]+ test/ { printf "  %s: %d tests ran, %d passed\n", name, ran, $4 }
    /^\[  SKIPPED \] [0-9]+ test/ { printf "  %s: %d skipped\n", name, $4 }
    /^Totals: / { printf "  %s: %s\n", name, $0 }
  ' "$1/Testing/Temporary/LastTest.log"
}

# A key for DIR's test programs, its configuration and the given words.
tests_key() {
  local dir=$1; shift
  local programs
  mapfile -t programs < <(find "$dir" \( -path "$dir/googletest" -o -name CMakeFiles \) -prune \
    -o -type f -perm -u+x -print | sort)
  { echo "$*"; cat "$dir/.globina-configure" "${programs[@]}"; } | sha256sum | cut -d' ' -f1
}

# Runs the tests of DIR (run_ctest's NAME=VALUE words and ctest ARGS after it) unless
# its programs, its configuration and those words are those of its last passing run;
# prints each test program's figures.
test_tree_once() {
  local dir=$1; shift
  local stamp="$dir/.globina-tests-passed" key
  key=$(tests_key "$dir" "$@")
  if [ "$(head -n 1 "$stamp" 2>/dev/null)" = "$key" ]; then
    echo "unchanged since its last passing run, whose figures were:"
    tail -n +2 "$stamp"
    return 0
  fi
  rm -f "$stamp"
  run_ctest "$dir" "$@" || die "tests failed in $dir"
  local figures
  figures=$(test_figures "$dir")
  echo "$figures"
  printf '%s\n%s\n' "$key" "$figures" >"$stamp"
}

# data/ and logic/ with their tests for another platform: the toolchain file
# cmake/NAME.cmake, GoogleTest built from its sources with the same compiler.
test_other_platform() {
  local name=$1; shift
  local dir
  dir=$(build_dir "$name")
  build_tree "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/$name.cmake" \
    -DGLOBINA_BUILD_UI=OFF -DGLOBINA_BUILD_BENCH=OFF -DGLOBINA_GTEST_PER_EXECUTABLE=ON \
    -DGLOBINA_GTEST_SOURCE=/usr/src/googletest "$@"
  test_tree_once "$dir"
}

# The MSVC and Apple ARM model: long double is the double, no __int128.
test_long_double_64() {
  test_other_platform clang-long-double-64 -DGLOBINA_TWO_WORD_WIDE=ON
}

test_aarch64() {
  test_other_platform aarch64-linux-gnu
}

# Wine keeps its own prefix in the Windows build, made alone before the tests: two
# Wine processes that start at once on a missing prefix race for its server
# directory, and one of them fails.
make_wine_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] && return 0
  mkdir -p "$(dirname "$WINEPREFIX")"
  /usr/lib/wine/wine64 wineboot --init >/dev/null 2>&1 || die "Wine could not make its prefix in $WINEPREFIX"
  /usr/lib/wine/wineserver -w
}

# Wine gives a Windows program the regional settings of its Unix locale where the C
# library has that locale: the separator tests' locales, generated into a folder of
# the build's own (LOCPATH) rather than into the machine's.
make_wine_locales() {
  local locale
  mkdir -p "$LOCPATH"
  for locale in sk_SK de_DE en_US; do
    [ -d "$LOCPATH/$locale.UTF-8" ] && continue
    localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>/dev/null \
      || die "localedef could not generate $locale.UTF-8 (package locales)"
  done
}

stop_wine() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
}

# The whole program for Windows x86-64: MinGW-w64 against the static Qt that
# scripts/build-windows-qt makes from Debian's source (once per machine), the
# build-time programs from the native build. Its tests, the window on Wine's own
# windows platform and the installer's round trip among them, run under Wine.
# Debian's hardening flags are for Debian's own toolchains: MinGW's stack protector
# would need its libssp linked.
test_windows_program() {
  local dir qt
  dir=$(build_dir windows)
  build_project
  "$ROOT/scripts/build-windows-qt" || die "Qt for Windows could not be built"
  qt=$("$ROOT/scripts/build-windows-qt" --print-prefix)
  export WINEPREFIX="$dir/wine" WINEDEBUG=-all LOCPATH="$dir/locales"
  # The stage's exit, passed or failed, stops the Wine server its prefix and tests start.
  # shellcheck disable=SC2034  # read by stage_cleanup (scripts/stages.sh)
  STAGE_CLEANUP=stop_wine
  make_wine_locales
  make_wine_prefix
  build_tree "$dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$ROOT/cmake/x86_64-w64-mingw32.cmake" \
    -DGLOBINA_HOST_BUILD_DIR="$BUILD_DIR" -DGLOBINA_HARDEN=OFF \
    -DGLOBINA_GTEST_PER_EXECUTABLE=ON -DGLOBINA_GTEST_SOURCE=/usr/src/googletest
  test_tree_once "$dir"
}

# The whole program for arm64 against Debian's arm64 Qt and Qt's host tools from the
# amd64 packages; the build-time programs run under qemu-user too. Every test runs
# under qemu-user but the package checks, which build the host's .deb.
test_arm64_program() {
  local dir
  dir=$(build_dir arm64)
  build_tree "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/aarch64-linux-gnu.cmake" -DGLOBINA_BUILD_BENCH=OFF \
    -DGLOBINA_GTEST_PER_EXECUTABLE=ON -DGLOBINA_GTEST_SOURCE=/usr/src/googletest
  test_tree_once "$dir" QT_QPA_PLATFORM=offscreen -E '^Packaging[.]'
}
