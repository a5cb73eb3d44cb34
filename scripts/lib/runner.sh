# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The stage runner of scripts/test: each stage runs on its own, so that a failing one
# ends only itself; each keeps a log that starts with the command it runs; a summary
# of them all comes last. step times the steps of a longer script.
# shellcheck shell=bash

STAGE_NAMES=()
declare -A STAGE_RESULT=() STAGE_SECONDS=() STAGE_LOG=()

# The log of the stage numbered N and called NAME: build-logs/NN-name-in-lower-case.log.
stage_log() {
  local slug
  slug=$(echo "$2" | tr '[:upper:]' '[:lower:]' | sed -E 's/[^a-z0-9]+/-/g; s/^-//; s/-$//')
  printf '%s/%02d-%s.log\n' "$(build_dir logs)" "$1" "$slug"
}

# Starts a run of stages: the logs of the last run go, so that every log is this run's.
stages_begin() {
  mkdir -p "$(build_dir logs)"
  rm -f "$(build_dir logs)"/*.log
}

# What the running stage has started and must stop, also when it fails: the name of
# a command, which the stage sets and the stage's own exit runs.
STAGE_CLEANUP=""
stage_cleanup() {
  [ -z "$STAGE_CLEANUP" ] || $STAGE_CLEANUP
}

# A stage's body, in a subshell of its own: a die or a failing command ends that
# subshell only, and its exit stops what the stage started.
stage_body() (
  set -e
  trap stage_cleanup EXIT
  "$@"
)

# Runs COMMAND with its output and errors on the terminal and in LOG, as one stream:
# two would reach the log out of order.
run_logged() {
  local log=$1; shift
  "$@" 2>&1 | tee -a "$log"
}

# Runs a named stage: "== NAME" before it, its seconds after. With --needs EARLIER, a
# stage that would only run against what a failed or skipped EARLIER stage left is
# skipped instead. A failed stage is named with its log, and the stages after it run.
stage() {
  local needs=""
  if [ "$1" = --needs ]; then
    needs=$2; shift 2
  fi
  local name=$1; shift
  local log start=$SECONDS status
  STAGE_NAMES+=("$name")
  log=$(stage_log "${#STAGE_NAMES[@]}" "$name")
  echo "== $name"
  if [ -n "$needs" ] && [ -z "${STAGE_RESULT[$needs]+set}" ]; then
    die "stage $name needs $needs, which has not run before it"
  fi
  if [ -n "$needs" ] && [ "${STAGE_RESULT[$needs]}" != passed ]; then
    STAGE_RESULT[$name]="skipped (needs $needs)"
    echo "== $name: skipped (needs $needs)"
    return 0
  fi
  printf '== %s\n$ %s\n' "$name" "$*" >"$log"
  set +e
  run_logged "$log" stage_body "$@"
  status=$?
  set -e
  STAGE_SECONDS[$name]=$((SECONDS - start))
  if [ "$status" -eq 0 ]; then
    STAGE_RESULT[$name]=passed
    echo "== $name: done in ${STAGE_SECONDS[$name]} s" | tee -a "$log"
  else
    STAGE_RESULT[$name]=FAILED
    STAGE_LOG[$name]=$log
    echo "== stage failed: $name, after ${STAGE_SECONDS[$name]} s (log $log)" | tee -a "$log" >&2
  fi
}

# Every stage with its result and seconds, and the log of each failed one; fails
# when a stage failed. START is the run's first second.
stages_summary() {
  local start=$1 name failed=""
  echo "== summary"
  for name in "${STAGE_NAMES[@]}"; do
    case ${STAGE_RESULT[$name]} in
      passed) printf '  %-8s %-48s %5d s\n' passed "$name" "${STAGE_SECONDS[$name]}" ;;
      FAILED)
        printf '  %-8s %-48s %5d s  log %s\n' FAILED "$name" "${STAGE_SECONDS[$name]}" \
          "${STAGE_LOG[$name]}"
        failed+="${failed:+, }$name"
        ;;
      *) printf '  %-8s %s\n' skipped "$name ${STAGE_RESULT[$name]#skipped }" ;;
    esac
  done
  if [ -z "$failed" ]; then
    echo "== all stages passed in $((SECONDS - start)) s"
    return 0
  fi
  echo "== stages failed: $failed (all stages done in $((SECONDS - start)) s)" >&2
  return 1
}

# Runs the step NAME of a longer job, COMMAND, with its seconds: "-- JOB: NAME took N s".
# JOB is STEP_JOB, which the script sets.
STEP_JOB=""
step() {
  local name=$1; shift
  local start=$SECONDS
  echo "-- $STEP_JOB: $name"
  "$@"
  echo "-- $STEP_JOB: $name took $((SECONDS - start)) s"
}
