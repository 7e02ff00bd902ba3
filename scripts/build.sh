#!/bin/sh
# build.sh DIR [cmake options...]: configures (once) and builds into DIR.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
DIR=$1
shift
if [ ! -f "$DIR/build.ninja" ]; then
  cmake -S "$ROOT" -B "$DIR" -G Ninja "$@"
fi
cmake --build "$DIR" -j "$(nproc)"
