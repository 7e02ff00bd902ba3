# white_bmp FILE: writes a 400 x 300 white 24-bit BMP (bottom-up, 1200-byte rows).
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

# The little-endian 32-bit number at a byte offset of a file.
le32_at() {
  od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '
}
