# SPDX-FileCopyrightText: 2026 The Globina developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The stage runner of scripts/test: each stage runs on its own, so that a failing one
# ends only itself; each keeps a log that starts with the command it runs; a summary
# of them all comes last. step times the steps of a longer script.
# shellcheck shell=bash

STAGE_NAMES=()
# Each stage's result, seconds and log.
declare -A STAGE_RESULT=() STAGE_SECONDS=() STAGE_LOG=()
# The stages running beside the others: their process (a group of its own) and jobs.
declare -A STAGE_PID=() STAGE_JOBS=()
STAGE_RESULTS=""

# The log of the stage numbered N and called NAME: build-logs/NN-name-in-lower-case.log.
stage_log() {
  local slug
  slug=$(echo "$2" | tr '[:upper:]' '[:lower:]' | sed -E 's/[^a-z0-9]+/-/g; s/^-//; s/-$//')
  printf '%s/%02d-%s.log\n' "$(build_dir logs)" "$1" "$slug"
}

# Starts a run of stages: the logs of the last run go, so that every log is this run's.
# A run that ends early stops the stages still running beside it.
stages_begin() {
  mkdir -p "$(build_dir logs)"
  rm -f "$(build_dir logs)"/*.log
  STAGE_RESULTS=$(mktemp -d "${TMPDIR:-/tmp}/globina-stages.XXXXXX")
  trap stages_stop EXIT
}

stages_stop() {
  local name
  for name in "${!STAGE_PID[@]}"; do
    kill -TERM -- "-${STAGE_PID[$name]}" 2>/dev/null || true
  done
  rm -rf "$STAGE_RESULTS"
}

# What the running stage has started and must stop, also when it fails: the name of
# a command, which the stage sets and the stage's own exit runs.
STAGE_CLEANUP=""
stage_cleanup() {
  [ -z "$STAGE_CLEANUP" ] || $STAGE_CLEANUP
}

# stage_body N COMMAND...: a stage's body, in a subshell of its own, with N jobs for
# every build, ctest and script it starts: a die or a failing command ends that
# subshell only, and its exit stops what the stage started.
stage_body() (
  set -e
  trap stage_cleanup EXIT
  export GLOBINA_JOBS=$1 CMAKE_BUILD_PARALLEL_LEVEL=$1 CTEST_PARALLEL_LEVEL=$1
  shift
  "$@"
)

# Runs COMMAND with its output and errors on the terminal and in LOG, as one stream:
# two would reach the log out of order.
run_logged() {
  local log=$1; shift
  "$@" 2>&1 | tee -a "$log"
}

# The jobs that no stage beside the others holds.
stage_free_jobs() {
  local free=$JOBS name
  for name in "${!STAGE_JOBS[@]}"; do
    free=$((free - STAGE_JOBS[$name]))
  done
  echo "$((free > 0 ? free : 1))"
}

# Records how the stage NAME, with its log LOG, ended (STATUS, after SECONDS), and
# says so.
stage_ended() {
  local name=$1 log=$2 status=$3 seconds=$4
  STAGE_SECONDS[$name]=$seconds
  if [ "$status" -eq 0 ]; then
    STAGE_RESULT[$name]=passed
    echo "== $name: done in $seconds s" | tee -a "$log"
  else
    STAGE_RESULT[$name]=FAILED
    echo "== stage failed: $name, after $seconds s (log $log)" | tee -a "$log" >&2
  fi
}

# Waits for the stage NAME that runs beside the others, then prints its log whole, so
# that its lines never mix with another stage's, and its result.
stage_join() {
  local name=$1 log=${STAGE_LOG[$1]} status seconds
  wait "${STAGE_PID[$name]}" || true
  read -r status seconds <"$STAGE_RESULTS/${log##*/}" || { status=1; seconds=0; }
  unset "STAGE_PID[$name]" "STAGE_JOBS[$name]"
  echo "== $name, which ran beside the others: its log"
  cat "$log"
  stage_ended "$name" "$log" "$status" "$seconds"
}

# Joins the stages beside the others that have ended.
stages_join_ended() {
  local name
  for name in "${!STAGE_PID[@]}"; do
    [ ! -f "$STAGE_RESULTS/${STAGE_LOG[$name]##*/}" ] || stage_join "$name"
  done
}

# Runs a named stage: "== NAME" before it, its seconds after. With --needs EARLIER
# (once for each stage it needs), a stage that would only run against what a failed or
# skipped EARLIER stage left is skipped instead, and one still running beside is
# waited for. A failed stage is named with its log, and the stages after it run.
# With --beside, and more than two jobs free, the stage runs in the background with
# half of them, its output in its log alone, while the stages after it run with the
# rest; its log is printed when it has ended, after the stage then running.
stage() {
  local needs=() beside=false
  while true; do
    case $1 in
      --needs) needs+=("$2"); shift 2 ;;
      --beside) beside=true; shift ;;
      *) break ;;
    esac
  done
  local name=$1; shift
  local log need share start status
  stages_join_ended
  STAGE_NAMES+=("$name")
  log=$(stage_log "${#STAGE_NAMES[@]}" "$name")
  STAGE_LOG[$name]=$log
  echo "== $name"
  for need in "${needs[@]}"; do
    [ -z "${STAGE_PID[$need]+set}" ] || { echo "== $name: waiting for $need"; stage_join "$need"; }
    if [ -z "${STAGE_RESULT[$need]+set}" ]; then
      die "stage $name needs $need, which has not run before it"
    fi
    if [ "${STAGE_RESULT[$need]}" != passed ]; then
      STAGE_RESULT[$name]="skipped (needs $need)"
      echo "== $name: skipped (needs $need)"
      return 0
    fi
  done
  start=$SECONDS
  printf '== %s\n$ %s\n' "$name" "$*" >"$log"
  share=$(stage_free_jobs)
  if $beside && [ "$share" -gt 2 ]; then
    share=$(((share + 1) / 2))
    echo "== $name: beside the next stages, with $share jobs (log $log)"
    # A process group of its own, which stages_stop ends whole.
    set -m
    (
      set +e
      stage_body "$share" "$@" </dev/null >>"$log" 2>&1
      echo "$? $((SECONDS - start))" >"$STAGE_RESULTS/${log##*/}.part"
      mv "$STAGE_RESULTS/${log##*/}.part" "$STAGE_RESULTS/${log##*/}"
    ) &
    STAGE_PID[$name]=$!
    set +m
    STAGE_JOBS[$name]=$share
    return 0
  fi
  set +e
  run_logged "$log" stage_body "$share" "$@"
  status=$?
  set -e
  stage_ended "$name" "$log" "$status" "$((SECONDS - start))"
}

# Every stage with its result and seconds, and the log of each failed one; fails
# when a stage failed. START is the run's first second. Waits first for the stages
# still running beside.
stages_summary() {
  local start=$1 name failed="" pid
  # Each as it ends; all in turn, should wait name none.
  while [ ${#STAGE_PID[@]} -gt 0 ]; do
    pid=""
    wait -n -p pid "${STAGE_PID[@]}" || true
    for name in "${!STAGE_PID[@]}"; do
      if [ -z "$pid" ] || [ "${STAGE_PID[$name]}" = "$pid" ]; then stage_join "$name"; fi
    done
  done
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
