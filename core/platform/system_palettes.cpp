/*
 * Builds both fixed palettes at compile time. MakeHalftone assembles the halftone palette from the
 * default palette's first ten colours, a 216-entry cube, 20 greys and its last ten colours,
 * filling exactly 256 entries.
 */
#include "core/platform/system_palettes.h"

namespace korvel {

namespace {

constexpr std::array<TColor, 20> kDefault20 = {
    RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),
    RGB(0, 0, 128),     RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192),
    RGB(192, 220, 192), RGB(166, 202, 240),  // money green, sky blue
    RGB(255, 251, 240), RGB(160, 160, 164),  // cream, medium grey
    RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),     RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255),
};

constexpr std::array<TColor, 256> MakeHalftone() {
  std::array<TColor, 256> p{};
  int n = 0;
  for (int i = 0; i < 10; ++i) p[n++] = kDefault20[i];
  // With r outermost and b innermost, entry 10 + 36r + 6g + b holds level 51 times each component.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b)
        p[n++] = RGB(static_cast<std::uint8_t>(51 * r), static_cast<std::uint8_t>(51 * g),
                     static_cast<std::uint8_t>(51 * b));
  // Greys 12, 24, ..., 242: none falls on a cube level, so they add 20 shades.
  for (int i = 1; i <= 20; ++i) {
    // Integer division gives 12 for i=1 and 242 for i=20.
    const auto v = static_cast<std::uint8_t>(255 * i / 21);
    p[n++] = RGB(v, v, v);
  }
  for (int i = 10; i < 20; ++i) p[n++] = kDefault20[i];
  return p;
}

constexpr std::array<TColor, 256> kHalftone256 = MakeHalftone();

}  // namespace

const std::array<TColor, 20>& DefaultPalette20() { return kDefault20; }
const std::array<TColor, 256>& HalftonePalette256() { return kHalftone256; }

}  // namespace korvel
