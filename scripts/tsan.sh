#!/usr/bin/env bash
# Builds the service library and its suite with ThreadSanitizer into
# build-tsan/ and runs the suite there. Qt and glibc are not instrumented:
# the races TSan reports on memory they own are named in scripts/tsan.supp,
# never a race on memory of svc/ or tests/. Slow: not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${ORVANE_TSAN_DIR:-build-tsan}
JOBS=${ORVANE_JOBS:-4}
SAN="-fsanitize=thread -fno-omit-frame-pointer"

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" \
  "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_C_FLAGS=$SAN" \
  "-DCMAKE_EXE_LINKER_FLAGS=$SAN" "-DCMAKE_SHARED_LINKER_FLAGS=$SAN" \
  -DORVANE_PCH=OFF -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_TOOLS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS" --target tst_svc tst_svc_suites

export TSAN_OPTIONS="suppressions=$ROOT/scripts/tsan.supp:second_deadlock_stack=1:history_size=4"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" -L '^svc$' "$@"
