/*
 * Builds the fixed palettes and the 256-entry colour table of an 8-bit bitmap. Every maker here
 * returns a new vector whose entries are all marked used.
 */
#include "core/effects/palettes.h"

#include <algorithm>

#include "core/platform/system_palettes.h"

namespace korvel {

namespace {

TPaletteEntry Grey(int v) {
  // Keeps only the low 8 bits. The callers here pass values in 0..255.
  const auto b = static_cast<std::uint8_t>(v);
  return {b, b, b};
}

template <std::size_t N>
TColorPalette FromWindowsColors(const std::array<TColor, N>& colors) {
  TColorPalette p;
  p.reserve(N);
  for (TColor c : colors) p.push_back({GetRValue(c), GetGValue(c), GetBValue(c)});
  return p;
}

}  // namespace

TColorPalette MakeWebPalette() {
  TColorPalette p;
  p.reserve(216);
  // The red loop is outermost, so the index is 36r + 6g + b. For example, entry 43 = 36 + 6 + 1 is
  // (51, 51, 51).
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        p.push_back({static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                     static_cast<std::uint8_t>(51 * b)});
  return p;
}

TColorPalette MakeGrayPalette() {
  TColorPalette p;
  p.reserve(256);
  for (int i = 0; i < 256; ++i) p.push_back(Grey(i));
  return p;
}

TColorPalette MakeBlackWhitePalette() { return {Grey(0), Grey(255)}; }

TColorPalette MakeFourGrayPalette() { return {Grey(0), Grey(128), Grey(192), Grey(255)}; }

TColorPalette MakeDefaultPalette() { return FromWindowsColors(DefaultPalette20()); }

TColorPalette MakeHalftonePalette() { return FromWindowsColors(HalftonePalette256()); }

std::vector<TColor32> ColorTable(const TColorPalette& palette) {
  // Every slot starts at zero, so entries past the palette's size stay zero.
  std::vector<TColor32> table(kMaxPaletteEntries, 0);
  const std::size_t n = std::min<std::size_t>(palette.size(), kMaxPaletteEntries);
  for (std::size_t i = 0; i < n; ++i) {
    const TPaletteEntry& e = palette[i];
    // The alpha byte is written as zero. Unused entries keep the zero the table started with.
    if (e.Used) table[i] = Color32(e.Red, e.Green, e.Blue, 0);
  }
  return table;
}

}  // namespace korvel
