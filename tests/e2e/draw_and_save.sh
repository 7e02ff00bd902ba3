#!/bin/sh
# A real window on a virtual display: open a white picture from the command
# line, draw a line with the mouse, save it with Save As, and check the pixels.
# $1: the folder holding korvelpaint.
set -eu
LIB="$(cd "$(dirname "$0")" && pwd)/lib/common.sh"
. "$LIB"
begin_with_white_bmp "$1"

cat > "$WORK/session.sh" <<INNER
set -eu
. "$LIB"
start_window "$BIN" "$WORK/white.bmp" "white.bmp - Korvel Paint"
xdotool windowmove "\$win" 0 0 windowsize "\$win" 745 618
sleep 0.5
xdotool windowfocus --sync "\$win"
xdotool key --window "\$win" ctrl+2                 # the pen
sleep 0.2
# The image sits centred in the canvas; draw across its middle.
eval \$(xdotool getwindowgeometry --shell "\$win")
y=\$((Y + 380))
xdotool mousemove \$((X + 250)) \$y mousedown 1
for x in 270 290 310 330 350; do xdotool mousemove \$((X + x)) \$y; sleep 0.05; done
xdotool mouseup 1
sleep 0.2
save_as "\$win" "$WORK/drawn.bmp"
INNER
xvfb-run -a -s "-screen 0 1024x768x24" sh "$WORK/session.sh"

# A 32-bit BMP: 54 header bytes, then 400 x 300 pixels. The pen drew one
# horizontal line of 100 black pixels (alpha 0): 400 bytes that are not 0xFF.
size=$(wc -c < "$WORK/drawn.bmp")
[ "$size" -eq $((54 + 400 * 300 * 4)) ] || { echo "unexpected file size $size"; exit 1; }
dark=$(tail -c +55 "$WORK/drawn.bmp" | tr -d '\377' | wc -c)
[ "$dark" -eq 400 ] || { echo "expected 400 drawn bytes, found $dark"; exit 1; }
echo "drawn and saved: $dark bytes changed"
