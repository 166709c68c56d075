#!/usr/bin/env bash
# Times cirra-content on the sample package, on two cores (taskset -c 0,1): check of the
# latest version, and proof of every screen of it against the version before (both
# packages drawn). Prints the median of the runs and whether it meets its target.
#
# Usage: bench/content_tool_bench.sh [build dir] [runs]
# Targets: check under 2 s, proof under 60 s.
set -euo pipefail
cd "$(dirname "$0")/.."

build_dir="${1:-build}"
runs="${2:-3}"
tool="$build_dir/src/cirra-content"
samples="$build_dir/sample-content"
[ -x "$tool" ] || { echo "content_tool_bench: $tool not found; build first (tools/build.sh)" >&2; exit 1; }
[ -f "$samples/manifest.json" ] || { echo "content_tool_bench: no sample content in $samples" >&2; exit 1; }
command -v taskset >/dev/null || { echo "content_tool_bench: taskset is missing (util-linux)" >&2; exit 1; }

latest=$(ls "$samples"/cirra_assets_v*.zip | sort -V | tail -1)
previous=$(ls "$samples"/cirra_assets_v*.zip | sort -V | tail -2 | head -1)
work="$(mktemp -d "${TMPDIR:-/tmp}/cirra-content-bench.XXXXXX")"
trap 'rm -rf "$work"' EXIT

# Seconds of wall time of one run of the command.
seconds() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null
  end=$(date +%s%N)
  awk -v ns="$((end - start))" 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

report() {
  local name="$1" target="$2" value="$3"
  local verdict
  verdict=$(awk -v v="$value" -v t="$target" 'BEGIN { print (v < t) ? "meets" : "MISSES" }')
  printf "%-6s %6.2f s  (target under %s s: %s)\n" "$name" "$value" "$target" "$verdict"
}

check_times=()
proof_times=()
for ((i = 0; i < runs; i++)); do
  check_times+=("$(seconds taskset -c 0,1 "$tool" check "$latest")")
  rm -rf "$work/proof"
  proof_times+=("$(seconds taskset -c 0,1 "$tool" proof "$latest" --against "$previous" --out "$work/proof")")
done
echo "content_tool_bench: $(basename "$latest") against $(basename "$previous"), $runs runs on cores 0 and 1"
report check 2 "$(printf '%s\n' "${check_times[@]}" | median)"
report proof 60 "$(printf '%s\n' "${proof_times[@]}" | median)"
