#!/bin/sh
# The program starts as a window on a virtual display, and says clearly when
# there is no display at all. $1: the folder holding korvelpaint.
set -eu
BIN="$1/korvelpaint"

# No display: a clear message and a failure status, not a crash.
status=0
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$BIN" 2>&1) || status=$?
[ "$status" -eq 1 ] || { echo "expected status 1 without a display, got $status"; exit 1; }
echo "$out" | grep -q "no display is available" || { echo "unexpected message: $out"; exit 1; }

# On a virtual display the main window appears.
cat > "${TMPDIR:-/tmp}/korvel-startup-$$.sh" <<INNER
"$BIN" & pid=\$!
i=0
while [ \$i -lt 100 ]; do
  if xdotool search --name "Korvel Paint" >/dev/null 2>&1; then kill \$pid; wait \$pid 2>/dev/null; exit 0; fi
  sleep 0.1; i=\$((i+1))
done
kill \$pid 2>/dev/null; echo "no window appeared"; exit 1
INNER
xvfb-run -a sh "${TMPDIR:-/tmp}/korvel-startup-$$.sh"
rc=$?
rm -f "${TMPDIR:-/tmp}/korvel-startup-$$.sh"
exit $rc
