#!/usr/bin/env bash
# Installs what is missing, checks the source layout, builds with warnings as errors and runs
# every test headless. Extra arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/check-format.sh
bash tools/build.sh -DCIRRA_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" "$@"
