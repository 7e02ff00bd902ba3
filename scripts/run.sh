#!/bin/sh
# run.sh [FILE]: installs what is missing, builds, and starts Korvel Paint.
set -eu
ROOT=$(cd "$(dirname "$0")/.." && pwd)
"$ROOT/scripts/install-deps.sh"
"$ROOT/scripts/build.sh" "$ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec "$ROOT/build/bin/korvelpaint" "$@"
