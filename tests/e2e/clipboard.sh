#!/bin/sh
# The clipboard against another program on a virtual display: Copy offers a
# PNG that xclip reads; a PNG that xclip offers is pasted, size and all.
# $1: the folder holding korvelpaint.
set -eu
LIB="$(cd "$(dirname "$0")" && pwd)/lib/common.sh"
. "$LIB"
begin_with_white_bmp "$1"

cat > "$WORK/session.sh" <<INNER
set -eu
. "$LIB"
start_window "$BIN" "$WORK/white.bmp" "white.bmp - Korvel Paint"
xdotool windowfocus --sync "\$win"
xdotool key --window "\$win" ctrl+c
i=0
until xclip -selection clipboard -t TARGETS -o > "$WORK/targets" 2>/dev/null && grep -q "image/png" "$WORK/targets"; do
  i=\$((i+1)); [ \$i -lt 50 ] || { echo "no picture on the clipboard"; exit 1; }
  sleep 0.1
done
head -1 "$WORK/targets" | grep -qx "image/png" || { echo "PNG is not offered first:"; cat "$WORK/targets"; exit 1; }
xclip -selection clipboard -t image/png -o > "$WORK/copy.png"
# Now another program owns the clipboard with that PNG. Kept in the
# foreground so that exactly this process is stopped at the end.
xclip -quiet -selection clipboard -t image/png -i "$WORK/copy.png" >/dev/null 2>&1 &
xclip_pid=\$!
trap 'kill \$pid \$xclip_pid 2>/dev/null || true' EXIT
sleep 0.3
xdotool key --window "\$win" ctrl+r                 # rotate: 300 x 400
sleep 0.2
xdotool key --window "\$win" ctrl+v                 # paste: 400 x 300 again
sleep 0.5
save_as "\$win" "$WORK/pasted.bmp"
INNER
xvfb-run -a -s "-screen 0 1024x768x24" sh "$WORK/session.sh"

# PNG: width and height are big-endian at bytes 16 and 20.
head -c 8 "$WORK/copy.png" | od -An -c | grep -q 'P   N   G' || { echo "copy is not a PNG"; exit 1; }
w=$(od -An -tu1 -j16 -N4 "$WORK/copy.png" | awk '{print $3 * 256 + $4}')
h=$(od -An -tu1 -j20 -N4 "$WORK/copy.png" | awk '{print $3 * 256 + $4}')
[ "$w" -eq 400 ] && [ "$h" -eq 300 ] || { echo "copied PNG is $w x $h"; exit 1; }
# The saved BMP has the pasted picture's size, not the rotated one's.
[ "$(le32_at "$WORK/pasted.bmp" 18)" -eq 400 ] || { echo "paste did not take the clipboard picture"; exit 1; }
[ "$(le32_at "$WORK/pasted.bmp" 22)" -eq 300 ] || { echo "paste did not take the clipboard picture"; exit 1; }
echo "clipboard round trip with another program works"
