#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ORVANE_BUILD_DIR:-build}
EXTRA=()
if [ "${CI:-}" = "true" ]; then
  # Warnings fail the build; no debug information, which keeps objects and
  # links small (back traces still name the functions); -O1 compiles in about
  # three quarters of -O2's time and runs the suites as fast.
  EXTRA+=(-DORVANE_WERROR=ON "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g0 -DNDEBUG")
  # CI runs only the suites: the benchmarks and developer tools are built by
  # every other build, which keeps CI inside its time on two cores.
  EXTRA+=(-DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_TOOLS=OFF)
fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j "$(nproc)"
