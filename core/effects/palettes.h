#pragma once
// Palettes of the colour reduction: up to 256 entries, each a colour. An entry
// marked unused holds no colour (a gap left by the octree quantizer): lookups
// never choose it and the colour table shows it as zero.
#include <cstdint>
#include <vector>

#include "core/platform/color.h"

namespace korvel {

struct TPaletteEntry {
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
  bool Used = true;
  friend bool operator==(const TPaletteEntry&, const TPaletteEntry&) = default;
};

using TColorPalette = std::vector<TPaletteEntry>;

constexpr int kMaxPaletteEntries = 256;

// 216 colours: entry 36r + 6g + b is (51r, 51g, 51b), r, g, b = 0..5.
TColorPalette MakeWebPalette();
// 256 greys: entry i is (i, i, i).
TColorPalette MakeGrayPalette();
// Black, white.
TColorPalette MakeBlackWhitePalette();
// Greys 0, 128, 192, 255.
TColorPalette MakeFourGrayPalette();
// The desktop's 20 static colours, and its 256-colour halftone palette.
TColorPalette MakeDefaultPalette();
TColorPalette MakeHalftonePalette();

// The 256-entry colour table of an 8-bit bitmap (0x00RRGGBB): the palette's
// entries in order (unused ones zero), the rest zero. Entries past 256 are
// dropped.
std::vector<TColor32> ColorTable(const TColorPalette& palette);

}  // namespace korvel
