#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up against the toolkit's floor: the time from starting a program to its
# window's first paint, and its peak resident memory, for globina against a
# minimal Qt 6 window of the same size with one line of text. Both are built in
# the same tree with a hook that ends them right after that paint
# (bench/QuitAfterFirstPaint.cpp, linked into no other program), and run in
# alternation: first on the offscreen platform, then on xcb under Xvfb where
# Xvfb is installed; hyperfine then times the same pair as a second opinion.
#
#   bench/startup.sh [RUNS]      (31 runs of each by default, in build/)
#
# Goal: globina at most 1.2 times the floor's time and at most 5 MiB more memory.
# shellcheck source-path=SCRIPTDIR source=../scripts/lib/common.sh
source "$(dirname "$0")/../scripts/lib/common.sh"

RUNS="${1:-31}"
[[ $RUNS =~ ^[1-9][0-9]*$ ]] || die "usage: bench/startup.sh [RUNS]"

ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" hyperfine
build_preset default startup
BUILD_DIR=$(build_dir)

floor="$BUILD_DIR/bench/minimal_window_firstpaint"
globina="$BUILD_DIR/bench/globina_firstpaint"
compare=("$BUILD_DIR/bench/startup_compare" --runs "$RUNS" --warmup 3 --goal 1.2 5)

# The same quiet environment for both: Qt's runtime folder, no inherited platform.
runtime=$(mktemp -d)
xvfb_pid=""
wine_started=false
cleanup() {
  $wine_started && /usr/lib/wine/wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR="$runtime"
unset QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_STYLE_OVERRIDE

echo "== offscreen"
QT_QPA_PLATFORM=offscreen "${compare[@]}" "$floor" "$globina"

if command -v Xvfb >/dev/null; then
  # Xvfb picks a free display itself and writes its number to the descriptor. Every
  # run is its last client: without -noreset it would reset after each, and the next
  # run could meet the reset.
  display_file="$runtime/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
  done
  [ -s "$display_file" ] || die "Xvfb did not start"
  echo "== xcb under Xvfb (display :$(cat "$display_file"))"
  DISPLAY=":$(cat "$display_file")" QT_QPA_PLATFORM=xcb "${compare[@]}" "$floor" "$globina"

  # The Windows build's pair (scripts/test --all builds it), on Wine's own windows
  # platform under the same Xvfb. Each run starts through a script that hands the
  # program to Wine; Wine's server runs for the whole comparison, as on a desktop
  # where some Windows program has already started it.
  windows="${GLOBINA_WINDOWS_BUILD_DIR:-$(build_dir windows)}"
  if [ -f "$windows/bench/globina_firstpaint.exe" ] && [ -x /usr/lib/wine/wine64 ]; then
    export WINEPREFIX="$windows/wine" WINEDEBUG=-all
    for program in minimal_window_firstpaint globina_firstpaint; do
      printf '#!/bin/sh\nexec /usr/lib/wine/wine64 "%s"\n' "$windows/bench/$program.exe" \
        >"$runtime/$program"
      chmod +x "$runtime/$program"
    done
    /usr/lib/wine/wineserver -p && wine_started=true
    echo "== Windows build under Wine, windows platform on Xvfb (display :$(cat "$display_file"))"
    DISPLAY=":$(cat "$display_file")" "${compare[@]}" "$runtime/minimal_window_firstpaint" \
      "$runtime/globina_firstpaint"
  fi
fi

if command -v hyperfine >/dev/null; then
  echo "== hyperfine, offscreen (each program's runs in one block)"
  QT_QPA_PLATFORM=offscreen hyperfine -N --warmup 3 --runs "$RUNS" --style basic \
    -n floor "$floor" -n globina "$globina"
fi
