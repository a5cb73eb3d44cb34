# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What a Python check does when the environment it needs (a program, a server, a bus,
a display, a package) cannot start: on a developer's machine it skips, exit 77, which
CTest counts as skipped; in CI (CI=true) it fails, since there a skip would let a
check that never ran go by as not failed. tests/support/environment.sh is the same
for the shell checks."""

import os
import sys


def environment_missing(reason):
    """Ends the check: its one "SKIP: REASON" line, or its failure in CI. The check is
    named by GLOBINA_CHECK where CTest says which, else by the script."""
    check = os.environ.get("GLOBINA_CHECK") or os.path.basename(sys.argv[0])
    if os.environ.get("CI") == "true":
        print(f"FAIL: {check}: {reason} (in CI a check whose environment cannot start fails)",
              file=sys.stderr)
        sys.exit(1)
    print(f"SKIP: {reason}", file=sys.stderr)
    sys.exit(77)
