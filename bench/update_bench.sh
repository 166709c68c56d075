#!/usr/bin/env bash
# Times the app's content update (download to disk and extraction, --update-only)
# against curl plus unzip of the same archive into a fresh folder, both from a loopback
# HTTP server, and prints the ratio and the app's peak memory.
#
# Usage: bench/update_bench.sh [build dir] [package MB | small:COUNT] [runs]
# Targets: the app within 1.3x of curl + unzip (1.5x for small:10000, where the cost per
# entry rules); peak memory at most the archive plus 64 MB
# (the archive goes to disk as it arrives, so in practice the peak is far below that).
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
package_mb="${2:-200}"
runs="${3:-3}"
app="$build_dir/src/cirra-tablet"
[ -x "$app" ] || { echo "update_bench: $app not found; build first (tools/build.sh)" >&2; exit 1; }
for tool in curl unzip zip python3 /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "update_bench: $tool is missing (tools/install-deps.sh)" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/cirra-update-bench.XXXXXX")"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

echo "update_bench: building a ${package_mb} package in $work"
python3 bench/make_package.py "$work/package" "$package_mb"
mkdir -p "$work/site"
(cd "$work/package" && zip -q -r "$work/site/cirra_assets_v1.zip" cirra_assets)
archive="$work/site/cirra_assets_v1.zip"
size=$(stat -c %s "$archive")
sha=$(sha256sum "$archive" | cut -d' ' -f1)
files=$(unzip -Z1 "$archive" | grep -vc '/$')
cat > "$work/site/manifest.json" <<EOF
{"environment": "bench", "latestAppVersion": "1.0.0",
 "versions": [{"version": 1, "archive": "cirra_assets_v1.zip", "size": $size, "sha256": "$sha",
               "date": "2026-12-22", "description": "Benchmark package"}]}
EOF
echo "update_bench: archive $((size / 1048576)) MiB, $files files"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$port/manifest.json" && break; sleep 0.1; done
base="http://127.0.0.1:$port"

# Prints "seconds peak_kB" of one command. The app flushes its files to disk before it
# puts them in place, and the flush covers the whole file system: so that neither side
# pays for what the other left unwritten, every command starts on a clean page cache.
measure() {
  sync
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
    echo "update_bench: failed: $*" >&2; tail -5 "$work/stderr" >&2; exit 1; }
  cat "$work/time"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

baseline_times=()
app_times=()
app_peaks=()
for run in $(seq "$runs"); do
  rm -rf "$work/curl" "$work/app"
  mkdir -p "$work/curl/out"
  read -r t _ < <(measure sh -c "curl -sf -o '$work/curl/archive.zip' '$base/cirra_assets_v1.zip' && \
                                 unzip -q '$work/curl/archive.zip' -d '$work/curl/out'")
  baseline_times+=("$t")
  read -r t peak < <(measure env QT_QPA_PLATFORM=offscreen "$app" --update-only --data-dir "$work/app" \
                       --content-server "$base/manifest.json")
  app_times+=("$t")
  app_peaks+=("$peak")
  extracted=$(find "$work/app/storage/cirra_assets/" -type f ! -name ".*" | wc -l)
  if [ "$extracted" -ne "$files" ]; then
    echo "update_bench: the app extracted $extracted of $files files; the difference:" >&2
    diff <(unzip -Z1 "$archive" | grep -v '/$' | sort) \
         <(cd "$work/app/storage" && find cirra_assets/ -type f ! -name ".*" | sort) | head -5 >&2
    exit 1
  fi
  echo "update_bench: run $run: curl + unzip ${baseline_times[-1]} s, app ${t} s, app peak $((peak / 1024)) MiB"
done

baseline=$(printf '%s\n' "${baseline_times[@]}" | median)
app_time=$(printf '%s\n' "${app_times[@]}" | median)
peak=$(printf '%s\n' "${app_peaks[@]}" | sort -n | tail -1)
limit_kb=$(( size / 1024 + 64 * 1024 ))
target=1.3
case "$package_mb" in small:*) target=1.5 ;; esac
python3 - "$baseline" "$app_time" "$peak" "$limit_kb" "$size" "$target" <<'EOF'
import sys
baseline, app, peak_kb, limit_kb, size = float(sys.argv[1]), float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), int(sys.argv[5])
target = float(sys.argv[6])
ratio = app / baseline
print(f"update_bench: median of runs: curl + unzip {baseline:.2f} s, app {app:.2f} s, ratio {ratio:.2f} "
      f"(target {target:.2f}): {'met' if ratio <= target else 'MISSED'}")
print(f"update_bench: app peak memory {peak_kb / 1024:.0f} MiB, archive {size / 1048576:.0f} MiB + 64 MiB = "
      f"{limit_kb / 1024:.0f} MiB: {'met' if peak_kb <= limit_kb else 'MISSED'}")
EOF
