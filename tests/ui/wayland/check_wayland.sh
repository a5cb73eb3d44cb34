#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the real program on Wayland, as a Wayland desktop session starts it, under
# weston's headless backend, and reads what it asked of the compositor from its
# protocol log (WAYLAND_DEBUG): its title, its app id (the desktop entry's id), a
# size fixed at the design's, and a first frame drawn. With a fifth argument it also
# saves a screenshot of the compositor's output there.
#
#   check_wayland.sh GLOBINA QT_WAYLAND_PLUGIN APP_ID VERSION [SCREENSHOT.png]
#
# Exits 77 (CTest's skip), or 1 in CI (tests/support/environment.sh), where weston or
# Qt's Wayland plugin (qt6-wayland) is missing.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=SCRIPTDIR/../../support/environment.sh
. "$here/../../support/environment.sh"

fail() { echo "FAIL: $*" >&2; exit 1; }

[ $# -ge 4 ] || { echo "usage: $0 GLOBINA QT_WAYLAND_PLUGIN APP_ID VERSION [SCREENSHOT.png]" >&2; exit 2; }
globina=$1
plugin=$2
app_id=$3
version=$4
screenshot=${5:-}
command -v weston >/dev/null || environment_missing "weston is missing (Debian package weston)"
[ -f "$plugin" ] || environment_missing "Qt's Wayland plugin $plugin is missing (Debian package qt6-wayland)"
if [ -n "$screenshot" ]; then
  command -v weston-screenshooter >/dev/null || environment_missing "weston-screenshooter is missing"
fi

# A runtime folder and socket of this run's own: other runs may have a compositor up.
work=$(mktemp -d "${TMPDIR:-/tmp}/globina-wayland.XXXXXX")
chmod 700 "$work"
socket=globina-$$
weston_pid=""
globina_pid=""
cleanup() {
  [ -n "$globina_pid" ] && kill "$globina_pid" 2>/dev/null && wait "$globina_pid" 2>/dev/null
  [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# No panel and a plain background, so that a screenshot shows the window alone.
cat >"$work/weston.ini" <<INI
[core]
idle-time=0
[shell]
panel-position=none
background-color=0xff2e3436
INI
# Pixman draws the output, which the headless backend otherwise leaves undrawn; the
# screenshot interface is offered only with --debug.
debug=()
[ -n "$screenshot" ] && debug=(--debug)
XDG_RUNTIME_DIR=$work weston --config="$work/weston.ini" --backend=headless-backend.so \
  --use-pixman --width=440 --height=320 --socket="$socket" "${debug[@]}" \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
  [ -S "$work/$socket" ] && break
  kill -0 "$weston_pid" 2>/dev/null || break
  sleep 0.1
done
[ -S "$work/$socket" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }

# As a Wayland session starts it: no X display, no platform forced; Qt picks Wayland.
env -u DISPLAY -u QT_QPA_PLATFORM XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$work" \
  WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=1 "$globina" >"$work/globina.log" 2>&1 &
globina_pid=$!

# The first frame: a buffer attached and committed once the compositor has configured
# the window and the program has acknowledged it.
framed() {
  sed -n '/xdg_surface@[0-9]*\.ack_configure/,$p' "$work/globina.log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer' &&
    sed -n '/wl_surface@[0-9]*\.attach(wl_buffer/,$p' "$work/globina.log" | grep -q 'wl_surface@[0-9]*\.commit()'
}
for _ in $(seq 300); do
  framed && break
  kill -0 "$globina_pid" 2>/dev/null || break
  sleep 0.1
done
if ! framed; then
  tail -n 30 "$work/globina.log" >&2
  fail "globina drew no frame on Wayland"
fi
kill -0 "$globina_pid" 2>/dev/null || fail "globina ended on its own"

requests() { grep -o -- "-> xdg_toplevel@[0-9]*\.$1(.*)" "$work/globina.log" | sed 's/^-> xdg_toplevel@[0-9]*\.//' | sort -u; }
[ "$(requests set_title)" = "set_title(\"Globina $version\")" ] || fail "title requests: $(requests set_title)"
[ "$(requests set_app_id)" = "set_app_id(\"$app_id\")" ] || fail "app id requests: $(requests set_app_id)"
# Fixed size: the least and the most the same, the design's client area.
[ "$(requests set_min_size)" = 'set_min_size(392, 266)' ] || fail "least size: $(requests set_min_size)"
[ "$(requests set_max_size)" = 'set_max_size(392, 266)' ] || fail "most size: $(requests set_max_size)"
echo "on Wayland: $(requests set_title), $(requests set_app_id), sizes 392 x 266 to 392 x 266, first frame drawn"

if [ -n "$screenshot" ]; then
  (cd "$work" && XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=$socket timeout 10 weston-screenshooter) \
    || fail "weston-screenshooter failed"
  shot=$(find "$work" -maxdepth 1 -name 'wayland-screenshot-*.png' | head -1)
  [ -n "$shot" ] || fail "weston-screenshooter saved nothing"
  cp "$shot" "$screenshot"
  echo "screenshot saved: $screenshot"
fi
