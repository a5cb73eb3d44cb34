#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the Windows program under Wine on Qt's own windows platform, as a Windows
# desktop starts it, on a virtual X display, and checks its real window: the probe
# (WindowProbe.exe, plain Win32 in the same prefix) reads the title, the client size
# and the fixed frame, and a screenshot gives the design's colours at their places.
# Then it closes the window as its close box does and checks that the program ends.
# With a third argument it saves the screenshot, cropped to the window, there.
# Given the portable zip, it first unpacks it as a teacher does, checks what it
# holds and starts the program in it.
#
#   check_window.sh GLOBINA_EXE|GLOBINA_ZIP WINDOW_PROBE_EXE [SCREENSHOT.png]
#
# Wine runs in $WINEPREFIX, or in a prefix of its own when that is unset. Exits 77
# (CTest's skip), or 1 in CI (tests/support/environment.sh), where Wine, Xvfb or
# ImageMagick is missing.
set -uo pipefail
usage="usage: $0 GLOBINA_EXE|GLOBINA_ZIP WINDOW_PROBE_EXE [SCREENSHOT.png]"
exe=${1:?$usage}
probe=${2:?$usage}
screenshot=${3:-}
# shellcheck source=SCRIPTDIR/../../support/environment.sh
. "$(dirname "$0")/../../support/environment.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
[ -x "$wine" ] && [ -x "$wineserver" ] || environment_missing "Wine is missing (Debian package wine64)"
command -v Xvfb >/dev/null || environment_missing "Xvfb is missing (Debian package xvfb)"
command -v import >/dev/null && command -v convert >/dev/null \
  || environment_missing "ImageMagick's import and convert are missing (Debian package imagemagick)"
[ -f "$exe" ] || fail "no program $exe"
[ -f "$probe" ] || fail "no window probe $probe"

work=$(mktemp -d "${TMPDIR:-/tmp}/globina-window.XXXXXX")
xvfb_pid=""
program_pid=""
cleanup() {
  [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
  # Ends every Wine process of this prefix, the program's among them if it hangs.
  "$wineserver" -k 2>/dev/null
  [ -n "$program_pid" ] && wait "$program_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The zip's one folder holds the program, the README and the licences, the texts
# with Windows line ends for Notepad (check_shipped.sh).
if [[ $exe == *.zip ]]; then
  folder=$(basename "$exe" .zip)
  mkdir "$work/unpacked"
  (cd "$work/unpacked" && cmake -E tar xf "$(realpath "$exe")") || fail "cannot unpack $exe"
  [ "$(ls -A "$work/unpacked")" = "$folder" ] || fail "$exe does not hold the one folder $folder"
  # The source archive is built beside the zip.
  bash "$(dirname "$0")/check_shipped.sh" "$work/unpacked/$folder" \
    "$(dirname "$exe")/${folder%-windows-x86_64}-source.tar.xz" || fail "$exe does not ship what it must"
  echo "$(basename "$exe"): $folder/ with $(cd "$work/unpacked/$folder" && find . -type f | sed 's|^\./||' | sort | tr '\n' ' ')"
  exe=$work/unpacked/$folder/globina.exe
fi
export WINEDEBUG=${WINEDEBUG:--all}
if [ -z "${WINEPREFIX:-}" ]; then
  export WINEPREFIX=$work/wine
  "$wine" wineboot --init >"$work/wineboot.log" 2>&1 || fail "Wine could not make a prefix in $WINEPREFIX"
  "$wineserver" -w
fi

# A display of its own, the first free one, in true colour so that the design's
# colours reach the screenshot exactly. Xvfb writes its number into the pipe once
# the display is up; if it ends first, nothing comes.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 display <"$work/display" || { cat "$work/xvfb.log" >&2; fail "Xvfb did not start"; }
export DISPLAY=:$display

# Wine's desktop takes its display from the program that starts the server, so it
# starts afresh here: one that an installer started has no display.
"$wineserver" -k 2>/dev/null
# With no window manager on the display, Wine draws the frame and title bar itself,
# for this program only, so that the screenshot shows them.
"$wine" reg add 'HKCU\Software\Wine\AppDefaults\globina.exe\X11 Driver' /v Decorated /d N /f \
  >/dev/null 2>&1 || fail "could not set Wine's frame for globina.exe"
# No platform named: Qt takes its windows platform, as on Windows.
env -u QT_QPA_PLATFORM -u WINEQT_QPA_PLATFORM "$wine" "$exe" >"$work/globina.log" 2>&1 &
program_pid=$!

if ! "$wine" "$probe" --wait 60 >"$work/probe.log" 2>&1; then
  cat "$work/probe.log" >&2
  tail -n 20 "$work/globina.log" >&2
  fail "the window is not as designed"
fi
tr -d '\r' <"$work/probe.log" >"$work/probe.txt"
cat "$work/probe.txt"
read -r left top < <(sed -n 's/^client origin: //p' "$work/probe.txt")
read -r frame_left frame_top frame_width frame_height \
  < <(sed -n 's/^window rectangle: //p' "$work/probe.txt")
[ -n "${top:-}" ] && [ -n "${frame_height:-}" ] || fail "the probe gave no client origin"

# Places in the client area whose colour the design fixes (ui/Unit1Form.cpp, ui/Unit1QuizPage.cpp,
# logic/DesignColours.h), where no text or control of another colour lies: the form's
# green above the pages and on the quiz page beside its controls, and the sky-blue
# credit line (Label1) at both ends, its text centred between them.
points=(
  "4 3 008000 the form's green above the tabs"
  "387 3 008000 the form's green above the tabs, right"
  "10 150 008000 the quiz page's green"
  "3 259 A6CAF0 the credit line's sky blue"
  "388 259 A6CAF0 the credit line's sky blue, right"
)
colour_at() {
  convert "$work/client.png" -crop "1x1+$1+$2" +repage -depth 8 -format '%[hex:u]' info:
}
# The question (Label2) is yellow on green, centred in its box: enough of the box's
# pixels must be yellow, wherever the face puts its letters.
yellow_pixels() {
  convert "$work/client.png" -crop 346x50+24+28 +repage -fuzz 10% \
    -fill black +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)]' info:
}
colours_as_designed() {
  mismatches=()
  if ! import -display "$DISPLAY" -window root "$work/screen.png" 2>"$work/import.log" ||
    ! convert "$work/screen.png" -crop "392x266+$left+$top" +repage "$work/client.png" 2>>"$work/import.log"; then
    mismatches=("no screenshot of the client area: $(head -c 300 "$work/import.log")")
    return 1
  fi
  local point x y expected what found
  for point in "${points[@]}"; do
    read -r x y expected what <<<"$point"
    found=$(colour_at "$x" "$y")
    [ "$found" = "$expected" ] || mismatches+=("$what at ($x, $y): #$found, not #$expected")
  done
  yellow=$(yellow_pixels)
  [ "$yellow" -ge 100 ] || mismatches+=("the question: $yellow yellow pixels, not 100 or more")
  [ ${#mismatches[@]} -eq 0 ]
}
# The probe returns once the window's first messages are handled; its pixels may
# still be on their way to the X server.
for _ in $(seq 20); do
  colours_as_designed && break
  sleep 0.5
done
if [ ${#mismatches[@]} -gt 0 ]; then
  printf '  %s\n' "${mismatches[@]}" >&2
  [ -f "$work/screen.png" ] && cp "$work/screen.png" "${TMPDIR:-/tmp}/globina-window-failed.png" \
    && echo "the screen is kept in ${TMPDIR:-/tmp}/globina-window-failed.png" >&2
  fail "the window's colours are not the design's"
fi
echo "colours: green form and page, sky-blue credit line, yellow question ($yellow pixels)"

if [ -n "$screenshot" ]; then
  mkdir -p "$(dirname "$screenshot")"
  convert "$work/screen.png" -crop "${frame_width}x$frame_height+$frame_left+$frame_top" +repage \
    -strip "$screenshot" || fail "could not save the screenshot $screenshot"
  echo "screenshot saved: $screenshot"
fi

if ! "$wine" "$probe" --wait 5 --close >"$work/close.log" 2>&1; then
  tr -d '\r' <"$work/close.log" >&2
  fail "the program did not end when its window was closed"
fi
tr -d '\r' <"$work/close.log" | grep '^closed:'
wait "$program_pid"
status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program exited with $status after its window was closed"
echo "the window under Wine is as designed"
