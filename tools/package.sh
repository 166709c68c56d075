#!/usr/bin/env bash
# Installs what is missing, builds, and writes the kiosk's Debian package
# $BUILD_DIR/cirra-tablet_<version>_<arch>.deb and its debug symbols (cirra-tablet-dbgsym_*.ddeb;
# README, "Kiosk device"). Extra arguments go to
# CMake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh "$@"
cmake --build "${BUILD_DIR:-build}" --target package
