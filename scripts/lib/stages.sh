# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The bodies of the stages in ci/CMakeLists.txt that are more than a preset's workflow.
# Each builds and tests through a preset of CMakePresets.json; what is here is what a
# preset cannot say: what the machine must make first (the Qts, Wine's prefix, the
# locales, emscripten's environment, the browser checks' packages).
# shellcheck shell=bash

# The default build: the program, its tests and benchmarks.
build_project() {
  build_preset default
}

# A preset's configure, build and test steps, one after the other.
run_workflow() {
  (cd "$ROOT" && run cmake --workflow --preset "$1") || die "the $1 build or its tests failed"
}

# numeric/, data/ and logic/ with their tests as WebAssembly, built with Debian's
# emscripten and run under node.
test_web() {
  use_emscripten
  run_workflow web-tests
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

# The static Qt that the Windows program links, made from Debian's source once per
# machine; a second call finds it built.
build_windows_qt() {
  "$ROOT/scripts/build-qt" windows || die "Qt for Windows could not be built"
}

build_web_qt() {
  "$ROOT/scripts/build-qt" web || die "Qt for WebAssembly could not be built"
}

# CMake keeps the Qt a tree found first: a tree DIR configured against another Qt
# built from source than PREFIX (its options or patches changed since) is configured
# afresh.
configure_afresh_for_qt() {
  local dir=$1 prefix=$2
  if [ -f "$dir/CMakeCache.txt" ] \
      && ! grep -qxF "Qt6_DIR:PATH=$prefix/lib/cmake/Qt6" "$dir/CMakeCache.txt"; then
    echo "$dir was configured against another Qt: configuring it afresh"
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
}

# The whole program for Windows x86-64: MinGW-w64 against the static Qt that
# scripts/build-qt windows makes from Debian's source (once per machine), the
# build-time programs from the default build.
build_windows_program() {
  local dir
  dir=$(build_dir windows)
  build_project
  build_windows_qt
  GLOBINA_WINDOWS_QT=$("$ROOT/scripts/build-qt" windows --print-prefix)
  export GLOBINA_WINDOWS_QT
  configure_afresh_for_qt "$dir" "$GLOBINA_WINDOWS_QT"
  build_preset windows
}

# Its tests, the window on Wine's own windows platform and the installer's round trip
# among them, run under Wine, in the prefix and with the locales that the windows test
# preset names.
test_windows_program() {
  local dir
  dir=$(build_dir windows)
  export WINEPREFIX="$dir/wine" WINEDEBUG=-all LOCPATH="$dir/locales"
  # The stage's exit, passed or failed, stops the Wine server its prefix and tests start.
  # shellcheck disable=SC2034  # read when the stage ends (scripts/lib/stage)
  STAGE_CLEANUP=stop_wine
  make_wine_locales
  make_wine_prefix
  (cd "$ROOT" && run ctest --preset windows) || die "the Windows program's tests failed"
}

# The whole program for the browser: the Qt for WebAssembly that scripts/build-qt web
# makes from Debian's source (once per machine), the build-time programs from the
# default build.
build_browser_program() {
  build_project
  use_emscripten
  build_web_qt
  GLOBINA_WEB_QT=$("$ROOT/scripts/build-qt" web --print-prefix)
  export GLOBINA_WEB_QT
  configure_afresh_for_qt "$(build_dir web)" "$GLOBINA_WEB_QT"
  build_preset web
}

# Its checks run the programs in Chromium, Firefox and WebKitGTK (tests/web, through
# puppeteer-core and selenium-webdriver from its package-lock.json); bench/web's
# figures, each engine's, are printed once on two cores, and no figure fails the stage.
test_browser_program() {
  use_emscripten
  (cd "$ROOT/tests/web" && run npm ci --no-audit --no-fund --loglevel=error) \
    || die "npm ci could not install the browser checks' packages (tests/web/package-lock.json)"
  local checks=0
  (cd "$ROOT" && run ctest --preset web) || checks=$?
  # The figures come whether the checks passed or not.
  run taskset -c 0,1 node "$ROOT/bench/web/figures.mjs" \
    || echo "warning: the browser figures could not be taken (above); they fail no stage"
  [ "$checks" -eq 0 ] || die "the browser checks failed (output above)"
}
