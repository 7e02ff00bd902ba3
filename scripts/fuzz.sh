#!/bin/sh
# fuzz.sh [SECONDS]: builds one libFuzzer target per image reader with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz, then runs
# each for SECONDS (default 15), starting from small files written by our own
# writers and, when present, from the sample images in ../shared/fixtures.
# A crash stops the script; the input that caused it is kept in
# build-fuzz/crashes and belongs in a regression test once fixed.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
SECONDS_EACH=${1:-15}
DIR="$ROOT/build-fuzz"
FIXTURES=${KORVEL_FIXTURES:-$ROOT/../shared/fixtures}

if [ ! -f "$DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S "$ROOT" -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DKORVEL_BUILD_FUZZERS=ON -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_UI=OFF -DKORVEL_BUILD_BENCH=OFF
fi
cmake --build "$DIR" -j "$(nproc)" --target fuzz_bmp fuzz_png fuzz_jpeg fuzz_tga fuzz_starting_files

rm -rf "$DIR/start"
"$DIR/fuzz/fuzz_starting_files" "$DIR/start"
mkdir -p "$DIR/crashes"

export ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

for reader in bmp png jpeg tga; do
  case $reader in
    bmp) samples="bmpsuite/g bmpsuite/q bmpsuite/b" ;;
    png) samples="pngsuite/png" ;;
    jpeg) samples="jpeg" ;;
    tga) samples="tga tga/bad" ;;
  esac
  inputs="$DIR/start/$reader"
  for s in $samples; do
    if [ -d "$FIXTURES/$s" ]; then inputs="$inputs $FIXTURES/$s"; fi
  done
  corpus="$DIR/corpus/$reader"
  mkdir -p "$corpus"
  echo "== fuzz the $reader reader for $SECONDS_EACH s"
  log="$DIR/fuzz-$reader.log"
  status=0
  # shellcheck disable=SC2086 # inputs is a list of folders
  "$DIR/fuzz/fuzz_$reader" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=3072 \
    -print_final_stats=1 -artifact_prefix="$DIR/crashes/$reader-" "$corpus" $inputs >"$log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz: the $reader reader failed (exit $status); inputs in $DIR/crashes, log in $log" >&2
    exit 1
  fi
done
echo "== fuzzing found nothing"
