# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the shell checks: what a check does when the environment it needs (a
# program, a server, a bus, a display, a package) cannot start. On a developer's
# machine it skips, exit 77, which CTest counts as skipped; in CI (CI=true) it fails,
# since there a skip would let a check that never ran go by as not failed.
# shellcheck shell=bash

# environment_missing REASON: the check's one "SKIP: REASON" line, or its failure in CI.
# The check is named by GLOBINA_CHECK where CTest says which, else by the script.
environment_missing() {
  local check=${GLOBINA_CHECK:-$(basename "$0")}
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $check: $* (in CI a check whose environment cannot start fails)" >&2
    exit 1
  fi
  echo "SKIP: $*" >&2
  exit 77
}
