#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app. Extra arguments go to the app
# (for example --windowed). On a first run the app installs the build's sample content
# through its own content update (progress screen, version 1 then 2) into the private
# folder; later runs start on what is installed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
exec "${BUILD_DIR:-build}/src/cirra-tablet" "$@"
