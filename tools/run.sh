#!/usr/bin/env bash
# Installs what is missing, builds, and starts the app on the bundled sample content.
# Extra arguments are passed to the app (for example --windowed).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
build="${BUILD_DIR:-build}"
# Without a storage root of its own the app runs on the sample content of the build.
case " $* " in
  *" --storage-root"*) exec "$build/src/cirra-tablet" "$@" ;;
  *) exec "$build/src/cirra-tablet" --storage-root "$build/sample-content/storage" "$@" ;;
esac
