#!/usr/bin/env bash
# Runs the whole suite several times in a row on a busy machine: once with
# every core given to CTest and as many CPU hogs beside it, once pinned to two
# cores with two hogs on the same cores. Every run must pass.
#
#   scripts/stress_tests.sh [runs] [-- extra ctest arguments]
#
# Uses the build in build/ (ORVANE_BUILD_DIR); build it first
# (scripts/build.sh). ORVANE_STRESS_ROUNDS picks the rounds ("all-cores",
# "two-cores"; both by default). Prints each run's result and the failed tests, and
# exits non-zero when any run failed.
set -uo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ORVANE_BUILD_DIR:-build}
RUNS=${1:-5}
shift || true
[ "${1:-}" = "--" ] && shift
EXTRA=("$@")
LOG_DIR=${ORVANE_STRESS_LOGS:-$BUILD_DIR/stress}
mkdir -p "$LOG_DIR"

hogs=()
start_hogs() { # count [cpu list]
  local n=$1 cpus=${2:-}
  for _ in $(seq "$n"); do
    if [ -n "$cpus" ]; then taskset -c "$cpus" yes >/dev/null & else yes >/dev/null & fi
    hogs+=($!)
  done
}
stop_hogs() {
  [ ${#hogs[@]} -gt 0 ] && kill "${hogs[@]}" 2>/dev/null
  wait "${hogs[@]}" 2>/dev/null
  hogs=()
}
trap stop_hogs EXIT INT TERM

failed_runs=0
run_round() { # label jobs cpus
  local label=$1 jobs=$2 cpus=$3
  for i in $(seq "$RUNS"); do
    local log="$LOG_DIR/$label-$i.log"
    local begin=$SECONDS
    if [ -n "$cpus" ]; then
      start_hogs 2 "$cpus"
      (cd "$BUILD_DIR" && taskset -c "$cpus" ctest -j "$jobs" --output-on-failure "${EXTRA[@]}") >"$log" 2>&1
    else
      start_hogs "$(nproc)"
      (cd "$BUILD_DIR" && ctest -j "$jobs" --output-on-failure "${EXTRA[@]}") >"$log" 2>&1
    fi
    local rc=$?
    stop_hogs
    local summary
    summary=$(grep -E "tests passed|tests failed" "$log" | tail -1)
    printf '%-10s run %d: %s (%d s)\n' "$label" "$i" "${summary:-no summary, rc $rc}" $((SECONDS - begin))
    if [ $rc -ne 0 ]; then
      failed_runs=$((failed_runs + 1))
      sed -n '/The following tests FAILED/,$p' "$log" | grep -E '^\s+[0-9]+ - ' | sed 's/^/    /'
    fi
  done
}

for round in ${ORVANE_STRESS_ROUNDS:-all-cores two-cores}; do
  case $round in
    all-cores) run_round "all-cores" "$(nproc)" "" ;;
    two-cores) run_round "two-cores" 2 "0,1" ;;
    *) echo "unknown round: $round" >&2; exit 2 ;;
  esac
done

echo "failed runs: $failed_runs (logs in $LOG_DIR)"
[ $failed_runs -eq 0 ]
