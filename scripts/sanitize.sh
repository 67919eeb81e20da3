#!/usr/bin/env bash
# Builds with AddressSanitizer and UndefinedBehaviorSanitizer into
# build-asan/ (precompiled headers off) and runs every test suite there,
# the client processes the start-up tests run included. Any report fails
# the run; leaks inside Qt and system libraries are named in
# scripts/lsan.supp. Slow: not part of CI.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$(pwd)
BUILD_DIR=${ORVANE_ASAN_DIR:-build-asan}
JOBS=${ORVANE_JOBS:-4}
SAN="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"

cmake -S . -B "$BUILD_DIR" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" \
  "-DCMAKE_CXX_FLAGS=$SAN" "-DCMAKE_C_FLAGS=$SAN" \
  "-DCMAKE_EXE_LINKER_FLAGS=$SAN" "-DCMAKE_SHARED_LINKER_FLAGS=$SAN" \
  -DORVANE_PCH=OFF -DORVANE_BUILD_BENCH=OFF -DORVANE_BUILD_TOOLS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "$JOBS"

# The fast unwinder (fast_unwind_on_malloc=1): the slow one made every
# allocation several times dearer (a service class took 533 s of its 600 s).
# Qt keeps no frame pointers, so a stack stops at the first Qt frame, but the
# allocator's caller is always there, and that is what lsan.supp names. To
# read a stack that ends inside Qt, rerun that suite by hand with
# fast_unwind_on_malloc=0.
export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cd "$BUILD_DIR"
ctest --output-on-failure -j "$JOBS" "$@"
