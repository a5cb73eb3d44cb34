#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for GLOBINA_FUZZ_RUNS inputs (a million by default) from its
# checked-in corpus, with a fixed seed (GLOBINA_FUZZ_SEED) so that a run can be
# repeated. New inputs go to a scratch corpus in the fuzz tree, never into fuzz/corpus;
# an input that fails is kept under WORK/artifacts/.
# Usage: run_fuzzer.sh TARGET CORPUS WORK
set -euo pipefail
target=$1 corpus=$2 work=$3
runs=${GLOBINA_FUZZ_RUNS:-1000000} seed=${GLOBINA_FUZZ_SEED:-1}
name=$(basename "$target") log="$work/last-run.log"
rm -rf "$work/corpus" && mkdir -p "$work/corpus" "$work/artifacts"

echo "\$ $name -runs=$runs -seed=$seed ... (log $log)"
if ! "$target" -runs="$runs" -seed="$seed" -max_len=64 -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/" "$work/corpus" "$corpus" >"$log" 2>&1; then
  tail -n 40 "$log"
  kind=crash
  if grep '^MISMATCH' "$log"; then kind=mismatch; fi
  echo "error: $name found a $kind (full log $log; the input is saved under $work/artifacts/)"
  exit 1
fi
tried=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
if [ -z "$tried" ]; then
  echo "error: $name printed no statistics (log $log)"
  exit 1
fi
echo "$name: $tried inputs tried, 0 mismatches, 0 crashes"
