#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app on the bundled sample content.
# Extra arguments are passed to the app (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec "${BUILD_DIR:-build}/src/cirra-tablet" "$@"
