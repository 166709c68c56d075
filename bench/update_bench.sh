#!/usr/bin/env bash
# Times the app's content update (download to disk and extraction, --update-only) against
# the anchor of the same run: curl plus unzip of the same archive into a fresh folder, both
# from the same loopback HTTP server. For each package it prints the ratio to the anchor, the
# app's install time as its log tells it (from the download's start to the new version made
# current, without the process's start and the progress screen around it) and the app's peak
# memory (the largest resident set of the process, from getrusage of the child), beside the
# peak of a run that has nothing to install (what the process needs anyway).
#
# Usage: bench/update_bench.sh [--runs N] [--compare OTHER_BUILD_DIR] [build dir] [PACKAGE...]
#   PACKAGE: a size in MB (mixed videos, pictures, documents) or small:COUNT (that many small
#   documents); default: 200 1000 small:10000. --compare times another build's app in the
#   same runs, under the same load, for a before/after figure.
# Targets: at most 0.6x the anchor for the sized packages, 1.5x for small:COUNT (the cost
# per entry rules there); peak memory at most 48 MiB whatever the package's size.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=3
compare=""
positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --compare) compare="$2"; shift 2 ;;
    *) positional+=("$1"); shift ;;
  esac
done
build_dir="${positional[0]:-build}"
packages=("${positional[@]:1}")
[ ${#packages[@]} -gt 0 ] || packages=(200 1000 small:10000)
apps=("$build_dir/src/cirra-tablet")
[ -z "$compare" ] || apps+=("$compare/src/cirra-tablet")
for app in "${apps[@]}"; do
  [ -x "$app" ] || { echo "update_bench: $app not found; build first (tools/build.sh)" >&2; exit 1; }
done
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

mkdir -p "$work/site"
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$port/" && break; sleep 0.1; done
base="http://127.0.0.1:$port"

# Prints "seconds peak_kB" of one command. The app flushes its files to disk before it
# puts them in place, and the flush covers the whole file system: so that neither side
# pays for what the other left unwritten, every command starts with nothing left to write.
measure() {
  sync
  /usr/bin/time -f "%e %M" -o "$work/time" "$@" >/dev/null 2>"$work/stderr" || {
    echo "update_bench: failed: $*" >&2; tail -5 "$work/stderr" >&2; exit 1; }
  cat "$work/time"
}

# Seconds from the download's start to the switch, from the app's log in data dir $1.
install_seconds() {
  python3 - "$1/logs/cirra-tablet.log" <<'EOF'
import datetime, sys
stamps = {}
for line in open(sys.argv[1], encoding="utf-8", errors="replace"):
    stamp, _, text = line.partition(" ")
    if "ZipUtil: loadZip: " in text and "start" not in stamps:
        stamps["start"] = stamp
    if "ZipUtil: content version folder" in text and text.rstrip().endswith("is current"):
        stamps["end"] = stamp
parse = datetime.datetime.fromisoformat
print(f"{(parse(stamps['end']) - parse(stamps['start'])).total_seconds():.2f}")
EOF
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

summary=()
for package in "${packages[@]}"; do
  name="package_${package//:/_}"
  echo "update_bench: building the $package package in $work"
  python3 bench/make_package.py "$work/$name" "$package" >/dev/null
  (cd "$work/$name" && zip -q -r "$work/site/$name.zip" cirra_assets)
  rm -rf "${work:?}/$name"
  archive="$work/site/$name.zip"
  size=$(stat -c %s "$archive")
  files=$(unzip -Z1 "$archive" | grep -vc '/$')
  cat > "$work/site/$name.json" <<EOF
{"environment": "bench", "latestAppVersion": "1.0.0",
 "versions": [{"version": 1, "archive": "$name.zip", "size": $size, "sha256": "$(sha256sum "$archive" | cut -d' ' -f1)",
               "date": "2026-12-22", "description": "Benchmark package"}]}
EOF
  echo "update_bench: $package: archive $((size / 1048576)) MiB, $files files"

  anchor_times=()
  declare -A times=() installs=() peaks=() idles=()
  for run in $(seq "$runs"); do
    rm -rf "$work/curl"
    mkdir -p "$work/curl/out"
    read -r t _ < <(measure sh -c "curl -sf -o '$work/curl/archive.zip' '$base/$name.zip' && \
                                   unzip -q '$work/curl/archive.zip' -d '$work/curl/out'")
    anchor_times+=("$t")
    rm -rf "$work/curl"
    line="update_bench: $package run $run: curl + unzip $t s"
    for i in "${!apps[@]}"; do
      data="$work/app$i"
      rm -rf "$data"
      read -r t peak < <(measure env QT_QPA_PLATFORM=offscreen "${apps[$i]}" --update-only --data-dir "$data" \
                           --content-server "$base/$name.json")
      extracted=$(find "$data/storage/cirra_assets/" -type f ! -name ".*" | wc -l)
      if [ "$extracted" -ne "$files" ]; then
        echo "update_bench: ${apps[$i]} extracted $extracted of $files files" >&2
        exit 1
      fi
      install=$(install_seconds "$data")
      # Again, with the content up to date: what the process holds without an update.
      read -r _ idle < <(measure env QT_QPA_PLATFORM=offscreen "${apps[$i]}" --update-only --data-dir "$data" \
                           --content-server "$base/$name.json")
      times[$i]+="$t "; installs[$i]+="$install "; peaks[$i]+="$peak "; idles[$i]+="$idle "
      line+=", ${apps[$i]} $t s (install $install s), peak $((peak / 1024)) MiB (idle $((idle / 1024)) MiB)"
      rm -rf "$data"
    done
    echo "$line"
  done
  anchor=$(printf '%s\n' "${anchor_times[@]}" | median)
  target=0.6
  case "$package" in small:*) target=1.5 ;; esac
  for i in "${!apps[@]}"; do
    t=$(printf '%s\n' ${times[$i]} | median)
    install=$(printf '%s\n' ${installs[$i]} | median)
    peak=$(printf '%s\n' ${peaks[$i]} | sort -n | tail -1)
    idle=$(printf '%s\n' ${idles[$i]} | sort -n | tail -1)
    summary+=("$(python3 - "$package" "${apps[$i]}" "$anchor" "$t" "$install" "$peak" "$idle" "$target" <<'EOF'
import sys
package, app = sys.argv[1], sys.argv[2]
anchor, t, install = (float(v) for v in sys.argv[3:6])
peak, idle = int(sys.argv[6]) / 1024, int(sys.argv[7]) / 1024
target = float(sys.argv[8])
ratio = t / anchor
print(f"{package:>12} {app}: curl + unzip {anchor:.2f} s, app {t:.2f} s, ratio {ratio:.2f} "
      f"(target {target:.1f}: {'met' if ratio <= target else 'MISSED'}); install alone {install:.2f} s "
      f"({install / anchor:.2f}x); peak {peak:.0f} MiB (target 48: {'met' if peak <= 48 else 'MISSED'}), "
      f"{peak - idle:+.0f} MiB over a run with nothing to install")
EOF
)")
  done
  unset times installs peaks idles
  rm -f "$archive"
done
echo "update_bench: medians of $runs runs"
printf '%s\n' "${summary[@]}"
