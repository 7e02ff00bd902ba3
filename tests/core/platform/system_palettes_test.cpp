/*
 * Checks spot values of the 20-colour default palette and the layout of the 256-colour halftone
 * palette.
 */
#include "core/platform/system_palettes.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace korvel {
namespace {

TEST(SystemPalettes, DefaultTwentyColours) {
  const auto& p = DefaultPalette20();
  EXPECT_EQ(p[0], RGB(0, 0, 0));
  EXPECT_EQ(p[7], RGB(192, 192, 192));
  EXPECT_EQ(p[8], RGB(192, 220, 192));
  EXPECT_EQ(p[12], RGB(128, 128, 128));
  EXPECT_EQ(p[19], RGB(255, 255, 255));
}

TEST(SystemPalettes, HalftoneHoldsTheStaticColoursAndTheColourCube) {
  const auto& h = HalftonePalette256();
  const auto& d = DefaultPalette20();
  // The first ten defaults open the halftone palette, and the last ten close it.
  EXPECT_TRUE(std::equal(d.begin(), d.begin() + 10, h.begin()));
  EXPECT_TRUE(std::equal(d.begin() + 10, d.end(), h.end() - 10));
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) {
        // Channel steps of 51 give 0, 51, ..., 255, the six levels of each channel in the colour
        // cube.
        const TColor c = RGB(51 * r, 51 * g, 51 * b);
        EXPECT_NE(std::find(h.begin(), h.end(), c), h.end()) << r << g << b;
      }
}

}  // namespace
}  // namespace korvel
