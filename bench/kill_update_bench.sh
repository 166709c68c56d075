#!/usr/bin/env bash
# Fault injection, outside CI: kills the app (SIGKILL) at random moments while it updates
# its content from version 1 to version 2, then counts the content folders left as a mix
# of the two, or left without content (blank). Each run starts from the same installed
# version 1; after each kill the app runs the update again uninterrupted, which must end on
# exactly version 2, and must not download version 2 again when the kill came after its
# switch (the content already is version 2).
#
# With mode "background" the killed app is a normal start on version 1 whose update goes on
# behind the installed content (--update-grace 0): the content it runs on must never change
# under it (every kill leaves version 1), and the next start must make the version kept aside
# current without downloading it again when the kill came after it was kept aside.
#
# Usage: bench/kill_update_bench.sh [build dir] [kills] [package MB] [foreground|background]
# Target: 0 mixed, 0 blank, 0 failed recoveries, 0 re-downloads after a kill past the switch,
# nothing left behind (a download's file, a staging folder, a temporary file of a record
# anywhere in the data folder) once the next update has run.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
kills="${2:-100}"
package_mb="${3:-60}"
mode="${4:-foreground}"
app="$build_dir/src/cirra-tablet"
[ -x "$app" ] || { echo "kill_update_bench: $app not found; build first" >&2; exit 1; }
for tool in curl zip python3 sha256sum; do
  command -v "$tool" >/dev/null || { echo "kill_update_bench: $tool is missing" >&2; exit 1; }
done

work="$(mktemp -d "${TMPDIR:-/tmp}/cirra-kill-bench.XXXXXX")"
server_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Version 2 changes every third file, drops none and adds a folder of its own, so a mix
# shows in the files of both kinds.
python3 bench/make_package.py "$work/v1" "$package_mb" >/dev/null
cp -a "$work/v1" "$work/v2"
python3 - "$work/v2/cirra_assets" <<'PY'
import os, random, sys
root = sys.argv[1]
rng = random.Random(2)
files = sorted(os.path.join(d, f) for d, _, fs in os.walk(root) for f in fs)
for path in files[::3]:
    size = os.path.getsize(path)
    with open(path, "wb") as f:
        f.write(rng.randbytes(size))
os.makedirs(os.path.join(root, "added"), exist_ok=True)
for i in range(50):
    with open(os.path.join(root, "added", f"new_{i:03d}.json"), "w") as f:
        f.write('{"version": 2, "item": %d}' % i)
PY
# A normal start reads the documents: both versions carry the sample content's.
if [ "$mode" = background ]; then
  sample="$build_dir/sample-content/storage/cirra_assets"
  for v in 1 2; do cp -r "$sample/." "$work/v$v/cirra_assets/"; done
fi
mkdir -p "$work/site"
for v in 1 2; do (cd "$work/v$v" && zip -q -r "$work/site/cirra_assets_v$v.zip" cirra_assets); done
entry() {
  local v=$1 file="$work/site/cirra_assets_v$1.zip"
  printf '{"version": %d, "archive": "cirra_assets_v%d.zip", "size": %d, "sha256": "%s", "date": "2026-12-2%d", "description": "Version %d"}' \
    "$v" "$v" "$(stat -c %s "$file")" "$(sha256sum "$file" | cut -d' ' -f1)" "$v" "$v"
}
printf '{"environment": "bench", "latestAppVersion": "1.0.0", "versions": [%s]}\n' "$(entry 1)" > "$work/site/v1.json"
printf '{"environment": "bench", "latestAppVersion": "1.0.0", "versions": [%s, %s]}\n' "$(entry 1)" "$(entry 2)" > "$work/site/v2.json"

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
python3 -m http.server "$port" --bind 127.0.0.1 --directory "$work/site" >/dev/null 2>&1 &
server_pid=$!
for _ in $(seq 50); do curl -sf -o /dev/null "http://127.0.0.1:$port/v1.json" && break; sleep 0.1; done
base="http://127.0.0.1:$port"

update() { # data dir, manifest; the log goes to $work/update.log
  QT_QPA_PLATFORM=offscreen "$app" --update-only --data-dir "$1" --content-server "$base/$2" >"$work/update.log" 2>&1
}
# The content as the app reads it: every file under the content folder (links followed)
# with its bytes, the version stamp left out.
tree_hash() {
  local folder="$1/storage/cirra_assets"
  [ -e "$folder" ] || { echo none; return; }
  (cd "$folder/" && find -L . -type f ! -name '.version.json' -print0 | sort -z | xargs -0 sha256sum) | sha256sum | cut -d' ' -f1
}

update "$work/installed" v1.json
hash1=$(tree_hash "$work/installed")
cp -a "$work/installed" "$work/reference"
start=$(date +%s.%N)
update "$work/reference" v2.json
duration=$(python3 -c "import time; print(max(time.time() - $start, 0.05))")
hash2=$(tree_hash "$work/reference")
[ "$hash1" != "$hash2" ] || { echo "kill_update_bench: versions 1 and 2 do not differ" >&2; exit 1; }
# A normal start reads its documents and builds its screens while the update goes on: the
# kills spread over a longer time.
[ "$mode" = background ] && duration=$(python3 -c "print($duration * 1.5 + 1)")
echo "kill_update_bench: ${package_mb} MB package, an update takes ${duration} s; $kills kills"

mixed=0 blank=0 old=0 new=0 unrecovered=0 leftovers=0 redownloads=0 aside=0 underway=0
for run in $(seq "$kills"); do
  rm -rf "$work/run"
  cp -a "$work/installed" "$work/run"
  delay=$(python3 -c "import random; print(f'{random.uniform(0, $duration):.3f}')")
  if [ "$mode" = background ]; then
    QT_QPA_PLATFORM=offscreen "$app" --windowed --update-grace 0 --data-dir "$work/run" \
      --content-server "$base/v2.json" >"$work/killed.log" 2>&1 &
  else
    QT_QPA_PLATFORM=offscreen "$app" --update-only --data-dir "$work/run" --content-server "$base/v2.json" \
      >"$work/killed.log" 2>&1 &
  fi
  pid=$!
  sleep "$delay"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  killed="$(tree_hash "$work/run")"
  kept_aside=0
  [ -f "$work/run/storage/.cirra-versions/staged.json" ] && kept_aside=1 && aside=$((aside + 1))
  case "$killed" in
    "$hash1") old=$((old + 1)) ;;
    "$hash2") new=$((new + 1))
      if [ "$mode" = background ]; then
        underway=$((underway + 1))
        echo "kill_update_bench: run $run (killed after $delay s): the content changed under the running app"
      fi ;;
    none) blank=$((blank + 1)); echo "kill_update_bench: run $run (killed after $delay s): no content folder" ;;
    *) mixed=$((mixed + 1)); echo "kill_update_bench: run $run (killed after $delay s): a mixed content folder" ;;
  esac
  if ! update "$work/run" v2.json || [ "$(tree_hash "$work/run")" != "$hash2" ]; then
    unrecovered=$((unrecovered + 1))
    echo "kill_update_bench: run $run: the next update did not end on version 2"
  fi
  if { [ "$killed" = "$hash2" ] || [ "$kept_aside" = 1 ]; } && grep -q 'loadZip: ' "$work/update.log"; then
    redownloads=$((redownloads + 1))
    echo "kill_update_bench: run $run (killed after $delay s): version 2 was installed, yet downloaded again"
  fi
  left=$( (cd "$work/run/storage" && ls -A | grep -vx -e cirra_assets -e .cirra-versions -e '.*\.lock';
           find "$work/run" \( -name '*.tmp-*' -o -name '.unnamed-*' \) -printf '%P\n') || true)
  if [ -n "$left" ]; then
    leftovers=$((leftovers + 1))
    echo "kill_update_bench: run $run: left in the storage root:" $left
  fi
done
echo "kill_update_bench: $kills kills ($mode): $old left version 1, $new left version 2 ($underway under a running app), $aside with version 2 kept aside, $mixed mixed, $blank blank; $unrecovered failed to recover; $redownloads downloaded version 2 again; $leftovers left something behind"
[ "$underway" -eq 0 ] && [ "$mixed" -eq 0 ] && [ "$blank" -eq 0 ] && [ "$unrecovered" -eq 0 ] && [ "$redownloads" -eq 0 ] && [ "$leftovers" -eq 0 ]
