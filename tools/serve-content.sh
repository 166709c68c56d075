#!/usr/bin/env bash
# Serves the built sample content (manifest and archives) on the loopback interface, so
# the app can update its content from it: pass the printed manifest URL as
# --content-server. Usage: tools/serve-content.sh [build dir] [--port N]
set -euo pipefail

build_dir="build"
port="${CIRRA_CONTENT_PORT:-8780}"
while [ $# -gt 0 ]; do
  case "$1" in
    --port) port="$2"; shift 2 ;;
    -h|--help) sed -n '2,4p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build_dir="$1"; shift ;;
  esac
done

dir="$build_dir/sample-content"
if [ ! -f "$dir/manifest.json" ]; then
  echo "serve-content: $dir/manifest.json not found; build it first: ninja -C $build_dir sample_content" >&2
  exit 1
fi
case "$port" in ''|*[!0-9]*) echo "serve-content: --port needs a number" >&2; exit 2 ;; esac

url="http://127.0.0.1:$port/manifest.json"
echo "serve-content: serving $dir on 127.0.0.1:$port (Ctrl+C stops)"
echo "Manifest URL: $url"
echo "Run the app with: --content-server $url"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$dir"
