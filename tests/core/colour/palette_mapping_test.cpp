#include "core/colour/palette_mapping.h"

#include <gtest/gtest.h>

#include "core/colour/palette_pictures.h"

namespace korvel {
namespace {

constexpr int kControlW = 129, kControlH = 156;

TEST(PaletteMapping, TheControlsCornersMapInsideEveryPicture) {
  for (int index = 0; index < 8; ++index) {
    const TBitmap32 p = PalettePicture(index);
    SCOPED_TRACE(kPaletteCaptions[index]);
    EXPECT_EQ(PalettePixelAt({0, 0}, kControlW, kControlH, p.Width(), p.Height()), (TPoint{0, 0}));
    // Plainly x * Wb / Wc and y * Hb / Hc, truncated.
    EXPECT_EQ(PalettePixelAt({kControlW - 1, kControlH - 1}, kControlW, kControlH, p.Width(), p.Height()),
              (TPoint{(kControlW - 1) * p.Width() / kControlW, (kControlH - 1) * p.Height() / kControlH}));
  }
  // "Gamma" is smaller than the control: its bottom-right pixel is reachable.
  EXPECT_EQ(PalettePixelAt({kControlW - 1, kControlH - 1}, kControlW, kControlH, 45, 96), (TPoint{44, 95}));
}

TEST(PaletteMapping, FixedPointRule) {
  // 45 x 96 over 129 x 156: factors round(45 * 65536 / 129) = 22861 and
  // round(96 * 65536 / 156) = 40330.
  EXPECT_EQ(PalettePixelAt({64, 78}, kControlW, kControlH, 45, 96), (TPoint{64 * 22861 / 65536, 78 * 40330 / 65536}));
  // "Web Cube" is larger than the control: every third or so pixel is reachable.
  EXPECT_EQ(PalettePixelAt({100, 100}, kControlW, kControlH, 319, 376), (TPoint{247, 241}));
}

TEST(PaletteMapping, PointsOffThePictureAreIgnored) {
  const TPoint outside[] = {{kControlW + 3, 0}, {0, kControlH + 1}, {-3, 5}, {5, -2}, {500, 500}, {-300, -300}};
  for (const TPoint p : outside) EXPECT_FALSE(PalettePixelAt(p, kControlW, kControlH, 45, 96)) << p.X << "," << p.Y;
  // The rule itself keeps points just off the control on the edge pixels:
  // truncation toward zero on the left and top, a shrinking factor on the right.
  EXPECT_EQ(PalettePixelAt({-2, -1}, kControlW, kControlH, 45, 96), (TPoint{0, 0}));
  EXPECT_EQ(PalettePixelAt({kControlW, 0}, kControlW, kControlH, 45, 96), (TPoint{44, 0}));
  EXPECT_FALSE(PalettePixelAt({kControlW, 0}, kControlW, kControlH, 319, 376));
  EXPECT_FALSE(PalettePixelAt({0, 0}, 0, kControlH, 45, 96));
  EXPECT_FALSE(PalettePixelAt({0, 0}, kControlW, kControlH, 0, 0));
}

TEST(PaletteMapping, WhatIsDrawnUnderAPointIsWhatIsPicked) {
  const TBitmap32 cube = PalettePicture(3);
  const TBitmap32 shown = StretchToControl(cube, kControlW, kControlH);
  ASSERT_EQ(shown.Width(), kControlW);
  ASSERT_EQ(shown.Height(), kControlH);
  for (int y = 0; y < kControlH; ++y)
    for (int x = 0; x < kControlW; ++x) {
      const auto p = PalettePixelAt({x, y}, kControlW, kControlH, cube.Width(), cube.Height());
      ASSERT_TRUE(p);
      ASSERT_EQ(shown.Pixel(x, y), cube.Pixel(p->X, p->Y)) << x << "," << y;
    }
}

}  // namespace
}  // namespace korvel
