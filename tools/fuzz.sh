#!/usr/bin/env bash
# Builds the fuzz targets (tests/fuzz) with clang, libFuzzer, AddressSanitizer and UBSan in their
# own build folder, then fuzzes one target or each in turn.
#
#   tools/fuzz.sh                  every target, 60 seconds each
#   tools/fuzz.sh config 600       one target for ten minutes
#   tools/fuzz.sh all 300          every target, five minutes each
#   tools/fuzz.sh --list           the target names
#
# FUZZ_JOBS (default 1) runs that many fuzzing processes of a target at once (libFuzzer's fork
# mode, which stops at the first finding as a single process does); keep it at 2 or less on a
# shared machine. Long runs of `archive` want FUZZ_JOBS=2 or more: under AddressSanitizer a
# single process's memory creeps up with every extraction (the app's own build stays flat)
# until libFuzzer's 2 GB limit stops it after about 200,000 runs, while forked jobs restart. FUZZ_BUILD_DIR (default build-fuzz) is the build folder. New inputs
# go to $FUZZ_BUILD_DIR/corpus/TARGET; crashes to $FUZZ_BUILD_DIR/findings/TARGET. The seeds and
# the regression inputs under tests/fuzz/corpus/TARGET are only read: copy a mended finding
# there by hand so that every test run keeps checking it.
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
BUILD_DIR=${FUZZ_BUILD_DIR:-build-fuzz}
JOBS=${FUZZ_JOBS:-1}
TARGET=${1:-all}
SECONDS_EACH=${2:-60}
TARGETS=$(sed -n 's/^cirra_add_fuzz_target(\([a-z_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)

if [ "$TARGET" = "--list" ]; then
  echo "$TARGETS"
  exit 0
fi
if [ "$TARGET" != all ] && ! grep -qx "$TARGET" <<<"$TARGETS"; then
  echo "fuzz: unknown target \"$TARGET\"; the targets are:" $TARGETS >&2
  exit 2
fi

bash tools/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCIRRA_FUZZ=ON -DCIRRA_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD_DIR" -j "${FUZZ_BUILD_JOBS:-4}" --target fuzz_targets

export QT_QPA_PLATFORM=offscreen
# Leaks of Qt's process-wide caches are not findings; UBSan stops at the first report.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

run() {
  local name=$1 corpus="$BUILD_DIR/corpus/$1" findings="$BUILD_DIR/findings/$1"
  mkdir -p "$corpus" "$findings"
  echo "fuzz: $name for ${SECONDS_EACH}s ($JOBS process(es))"
  local args=("-max_total_time=$SECONDS_EACH" "-artifact_prefix=$findings/" "-print_final_stats=1")
  [ -f "tests/fuzz/dict/$name.dict" ] && args+=("-dict=tests/fuzz/dict/$name.dict")
  [ "$JOBS" -gt 1 ] && args+=("-fork=$JOBS" -ignore_crashes=0 -ignore_ooms=0 -ignore_timeouts=0)
  "$BUILD_DIR/tests/fuzz/fuzz_$name" "${args[@]}" "$corpus" "tests/fuzz/corpus/$name" 2>&1 |
    tee "$BUILD_DIR/findings/$name.log" | grep -E "^#[0-9]+.*(INITED|DONE|pulse)|^stat::|ERROR|SUMMARY|Test unit written" || true
}

status=0
for name in $TARGETS; do
  if [ "$TARGET" = all ] || [ "$TARGET" = "$name" ]; then
    run "$name" || status=1
    if compgen -G "$BUILD_DIR/findings/$name/*-*" >/dev/null; then
      echo "fuzz: $name has findings in $BUILD_DIR/findings/$name" >&2
      status=1
    fi
  fi
done
exit $status
