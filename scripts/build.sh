#!/usr/bin/env bash
# Configures and builds into build/ (Ninja, ccache when present).
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${ORVANE_BUILD_DIR:-build}
EXTRA=()
if [ "${CI:-}" = "true" ]; then EXTRA+=(-DORVANE_WERROR=ON); fi
# Configure every time: group source lists are included only when present,
# so a newly arrived list is seen only by a fresh configure.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${EXTRA[@]}" >/dev/null
if ! cmake --build "$BUILD_DIR" -j "$(nproc)"; then
  # Incremental builds after new sources arrive can keep stale moc output;
  # regenerate it once before giving up.
  echo "Build failed; regenerating moc/uic output and retrying once"
  find "$BUILD_DIR" -type d -name '*_autogen' -prune -exec rm -rf {} +
  cmake --build "$BUILD_DIR" -j "$(nproc)"
fi
