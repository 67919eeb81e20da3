#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test suite through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
scripts/build.sh
cd "${ORVANE_BUILD_DIR:-build}"
ctest --output-on-failure -j "$(nproc)"
