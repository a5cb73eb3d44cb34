#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program that shows its window on Qt's windows platform, under Wine,
# on a virtual X display of its own. Wine's desktop takes its display from the program
# that starts Wine's server, so the server is stopped before (ending every program of
# the prefix: run it alone) and after.
#
#   on-own-display.sh WINE_RUN PROGRAM.exe [ARGUMENT...]
#
# Exits 77 (CTest's skip) where Wine or xvfb-run is missing.
set -uo pipefail
wineserver=/usr/lib/wine/wineserver
[ -x "$wineserver" ] || { echo "SKIP: Wine is missing (Debian package wine64)" >&2; exit 77; }
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing (Debian package xvfb)" >&2; exit 77; }

"$wineserver" -k 2>/dev/null
xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24 -nolisten tcp" \
  env QT_QPA_PLATFORM=windows "$@"
status=$?
"$wineserver" -k 2>/dev/null
exit "$status"
