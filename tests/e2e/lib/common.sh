# Helpers for the real-window tests: sample files, byte reads, the window.
white_bmp() {
  {
    printf 'BM'
    printf '\070\137\005\000'        # file size 54 + 360000
    printf '\000\000\000\000\066\000\000\000'
    printf '\050\000\000\000'        # header size 40
    printf '\220\001\000\000'        # width 400
    printf '\054\001\000\000'        # height 300
    printf '\001\000\030\000'        # planes 1, 24 bits
    printf '\000\000\000\000\100\137\005\000'
    printf '\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000\000'
    head -c 360000 /dev/zero | tr '\000' '\377'
  } > "$1"
}

# begin_with_white_bmp DIR: BIN is DIR/korvelpaint, WORK a fresh folder
# (removed on exit) holding white.bmp.
begin_with_white_bmp() {
  BIN="$1/korvelpaint"
  WORK=$(mktemp -d)
  trap 'rm -rf "$WORK"' EXIT
  white_bmp "$WORK/white.bmp"
}

# The little-endian 32-bit number at a byte offset of a file.
le32_at() {
  od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '
}

# start_window BIN FILE TITLE: starts BIN with FILE in the background and waits
# for a window titled TITLE; sets pid and win. Stops the program on exit.
start_window() {
  "$1" "$2" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true' EXIT
  i=0
  until win=$(xdotool search --onlyvisible --name "$3" 2>/dev/null | head -1) && [ -n "$win" ]; do
    i=$((i + 1))
    [ $i -lt 100 ] || { echo "no window titled $3"; exit 1; }
    sleep 0.1
  done
  sleep 0.5
}

# save_as WIN PATH: Save As through the file dialog, then waits for the file.
save_as() {
  xdotool key --window "$1" F12
  sleep 1
  xdotool type --delay 5 "$2"
  xdotool key Return
  i=0
  until [ -s "$2" ]; do
    i=$((i + 1))
    [ $i -lt 50 ] || { echo "nothing was saved to $2"; exit 1; }
    sleep 0.1
  done
}
