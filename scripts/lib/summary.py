#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The end of a scripts/test run: each stage with its result and seconds, then every
test that a stage's ctest skipped, with its reason, from the JUnit files that the
stages' ctest runs wrote since the run began (ROOT/build*/junit.xml).

Usage: summary.py ROOT STAGES_XML STARTED_FILE
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET


def cases(path):
    return ET.parse(path).getroot().iter("testcase")


def result(case):
    if case.find("failure") is not None:
        return "FAILED"
    skipped = case.find("skipped")
    if skipped is not None:
        output = (case.findtext("system-out") or "").strip()
        return "skipped (" + (output.splitlines() or [skipped.get("message", "")])[0] + ")"
    return "passed"


def reason(case):
    output = case.findtext("system-out") or ""
    found = re.search(r"SKIP: *(.+)", output)
    if found:
        return found.group(1).strip()
    return case.find("skipped").get("message", "no reason given")


def main(root, stages_xml, started_file):
    started = os.path.getmtime(started_file)
    print("== summary")
    for case in cases(stages_xml):
        print(f"  {result(case):<8} {case.get('name'):<48} {float(case.get('time', 0)):6.0f} s")
    skipped = []
    for path in sorted(glob.glob(os.path.join(root, "build*", "junit.xml"))):
        if os.path.getmtime(path) < started:
            continue
        tree = os.path.basename(os.path.dirname(path))
        skipped += [(tree, case.get("name"), reason(case))
                    for case in cases(path) if case.find("skipped") is not None]
    print(f"== tests skipped in the stages: {len(skipped) or 'none'}")
    for tree, name, why in skipped:
        print(f"  {tree}: {name}: {why}")


if __name__ == "__main__":
    main(*sys.argv[1:])
