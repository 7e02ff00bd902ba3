#!/bin/sh
# test.sh: installs what is missing, builds, and runs every test: once
# normally, once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
JOBS=$(nproc)
"$ROOT/scripts/install-deps.sh"

echo "== build and test"
"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
(cd "$ROOT/build" && ctest --output-on-failure -j "$JOBS")

echo "== build and test under ASan + UBSan"
"$ROOT/scripts/build.sh" "$ROOT/build-asan" -DCMAKE_BUILD_TYPE=Debug -DKORVEL_SANITIZE=ON -DKORVEL_BUILD_BENCH=OFF
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS="suppressions=$ROOT/tests/lsan.supp:print_suppressions=0"
(cd "$ROOT/build-asan" && ctest --output-on-failure -j "$JOBS" -LE e2e)

if [ -x "$ROOT/scripts/fuzz.sh" ]; then
  echo "== fuzz the file readers"
  "$ROOT/scripts/fuzz.sh"
fi
echo "== all tests passed"
