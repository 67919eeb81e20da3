#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ORVANE_BUILD_DIR:-build}
EXTRA=()
if [ "${CI:-}" = "true" ]; then
  # Warnings fail the build; a quick compile (see ORVANE_QUICK_COMPILE).
  EXTRA+=(-DORVANE_WERROR=ON -DORVANE_QUICK_COMPILE=ON)
  # Larger unity batches: fewer loads of the precompiled headers. A
  # developer's build keeps smaller ones, which rebuild faster after an edit.
  EXTRA+=(-DORVANE_UNITY_BATCH=16)
  # CI runs only the suites: the benchmarks and developer tools are built by
  # every other build, which keeps CI inside its time on two cores.
  EXTRA+=(-DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_TOOLS=OFF)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
