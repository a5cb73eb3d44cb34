#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks' answer to an environment that cannot start, seen from outside: each check
# of the table below started with a PATH that lacks the program it needs, outside CI
# (a skip: 77 and one "SKIP: REASON" line), with CI=false (the same) and with CI=true
# (a failure, 1, whose line names the test and what is missing).
#
#   check_environment_missing.sh SOURCE_DIR
set -uo pipefail
source_dir=${1:?usage: $0 SOURCE_DIR}

work=$(mktemp -d "${TMPDIR:-/tmp}/globina-environment.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The scripts find their folder and name themselves with these two before they look
# for their programs; nothing else is on this PATH.
mkdir "$work/bin"
for tool in dirname basename; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# expect TEST REASON COMMAND...: REASON is a regular expression of the missing part.
expect() {
  local test=$1 reason=$2 ci status skips
  shift 2
  for ci in unset false true; do
    if [ "$ci" = unset ]; then
      env -u CI GLOBINA_CHECK="$test" PATH="$work/bin" "$@" >"$work/output" 2>&1
    else
      env CI="$ci" GLOBINA_CHECK="$test" PATH="$work/bin" "$@" >"$work/output" 2>&1
    fi
    status=$?
    skips=$(grep -c '^SKIP: ' "$work/output")
    if [ "$ci" = true ]; then
      if [ "$status" -ne 1 ] || [ "$skips" -ne 0 ] ||
        ! grep -Eq "^FAIL: $test: .*($reason)" "$work/output"; then
        fail "$test with CI=$ci: exit $status, not 1 with a FAIL line naming it and /$reason/"
        cat "$work/output" >&2
        continue
      fi
    elif [ "$status" -ne 77 ] || [ "$skips" -ne 1 ] || ! grep -Eq "^SKIP: .*($reason)" "$work/output"; then
      fail "$test with CI $ci: exit $status and $skips SKIP lines, not 77 and one SKIP line of /$reason/"
      cat "$work/output" >&2
      continue
    fi
    echo "$test, CI $ci: exit $status, $(grep -E '^(SKIP|FAIL): ' "$work/output")"
  done
}

expect ui_wayland_check 'weston is missing' \
  "$BASH" "$source_dir/tests/ui/wayland/check_wayland.sh" globina qt-wayland-plugin app.id any-version
expect ui_atspi_check 'Xvfb is missing' \
  "$BASH" "$source_dir/tests/ui/a11y/with-atspi-bus" /usr/bin/python3 "$source_dir/tests/ui/a11y/atspi_check.py" globina
# Without pyatspi the AT-SPI reader it imports ends it first, through the same helper.
expect ui_orca_check 'orca is missing|pyatspi is missing' \
  /usr/bin/python3 "$source_dir/tests/ui/a11y/orca_check.py" globina
expect Browser.orca_firefox_esr 'orca is missing|pyatspi is missing' \
  /usr/bin/python3 "$source_dir/tests/web/orca/orca_page_check.py" firefox web-folder

[ "$failures" -eq 0 ] || exit 1
