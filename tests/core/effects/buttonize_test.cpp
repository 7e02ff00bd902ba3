/*
 * Tests the buttonize effect. It covers the Lighten and Darken steps and ButtonizeRect's square
 * frame. It covers the oval masks MakeButtonizeMask builds for the "round", "rimmed" and
 * "doubleround" rims, and ButtonizeOval, which shades an image from such a mask and smooths its
 * interior. Picture turns an image into a text grid, so a whole frame is compared at once. The
 * mask tests read cell kinds and ring values directly, and the oval tests check the pixel values
 * those rings produce.
 */
#include "core/effects/buttonize.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/core/effects/effects_test_util.h"

namespace korvel {
namespace {

using test::Image24;
using test::PixelAt;
using test::Rgb;

TEST(Buttonize, ShadingSteps) {
  // Lighten adds (255 - value) × amount / 255, and Darken subtracts value × amount / 255, both
  // truncated. So 200 + 55 × 10 / 255 = 202 and 200 - 7 = 193.
  EXPECT_EQ(Lighten(200, 10), 202);
  EXPECT_EQ(Darken(200, 10), 193);
  EXPECT_EQ(Lighten(17, 255), 255);
  EXPECT_EQ(Darken(17, 255), 0);
  EXPECT_EQ(Lighten(100, 400), 255);  // amounts past 255 clamp
  EXPECT_EQ(Darken(100, 400), 0);
}

// W white, B black, g the untouched grey.
std::string Picture(const TBitmap& image) {
  std::string out;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const Rgb c = PixelAt(image, x, y);
      out += c == Rgb{255, 255, 255} ? 'W' : c == Rgb{0, 0, 0} ? 'B' : c == Rgb{128, 128, 128} ? 'g' : '?';
    }
    out += '\n';
  }
  return out;
}

TEST(ButtonizeRect, FrameOfDepthPlusOneWithDiagonalCorners) {
  TBitmap image = Image24(10, 10, {128, 128, 128});
  ButtonizeRect(image, 1, 255);
  // Depth 1 gives a band two pixels wide. The light top and left sides meet the dark bottom and
  // right sides diagonally in the top-right and bottom-left corners, and amount 255 drives the
  // band fully to white or black.
  EXPECT_EQ(Picture(image),
            "WWWWWWWWWB\n"
            "WWWWWWWWBB\n"
            "WWggggggBB\n"
            "WWggggggBB\n"
            "WWggggggBB\n"
            "WWggggggBB\n"
            "WWggggggBB\n"
            "WWggggggBB\n"
            "WWBBBBBBBB\n"
            "WBBBBBBBBB\n");
}

TEST(ButtonizeRect, ConvertsTo24BitsAndDepthZeroChangesNothing) {
  TBitmap image = Image24(6, 6, {128, 128, 128});
  image.SetPixelFormat(TPixelFormat::pf32bit);
  // Depth 0 draws no band, but the image still comes back 24-bit.
  ButtonizeRect(image, 0, 255);
  EXPECT_EQ(image.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(Picture(image).find_first_not_of("g\n"), std::string::npos);
}

TEST(ButtonizeRect, DepthsLargerThanTheImageStayInside) {
  const struct {
    int w, h;
  } sizes[] = {{1, 1}, {1, 7}, {7, 1}, {3, 2}, {12, 5}};
  for (const auto& s : sizes) {
    TBitmap image = Image24(s.w, s.h, {128, 128, 128});
    // A depth of 255 on images as small as 1 by 1 must keep its writes inside the bitmap.
    ButtonizeRect(image, 255, 255);
    // Every pixel lies in the band, so each ends fully lit or fully dark.
    EXPECT_EQ(Picture(image).find_first_not_of("WB\n"), std::string::npos) << s.w << " x " << s.h;
  }
}

TEST(ButtonizeOvalMask, RoundRingsFadeInwardWithLightUpperLeft) {
  const TButtonizeMask mask = MakeButtonizeMask(40, 30, 8, "round");
  // On a 40 by 30 mask of depth 8, the outer ring at the edge has value 7 (depth - 1) and the
  // innermost ring, 7 pixels in, has value 0. Cells toward the upper left lighten and those toward
  // the lower right darken.
  EXPECT_EQ(mask.At(0, 15).Kind, TButtonizeMask::kLighten);
  EXPECT_EQ(mask.At(0, 15).Value, 7);
  EXPECT_EQ(mask.At(39, 15).Kind, TButtonizeMask::kDarken);
  EXPECT_EQ(mask.At(39, 15).Value, 7);
  EXPECT_EQ(mask.At(20, 0).Kind, TButtonizeMask::kLighten);
  EXPECT_EQ(mask.At(20, 29).Kind, TButtonizeMask::kDarken);
  EXPECT_EQ(mask.At(7, 15).Value, 0);  // innermost ring
  EXPECT_EQ(mask.At(7, 15).Kind, TButtonizeMask::kLighten);
  EXPECT_EQ(mask.At(20, 15).Kind, TButtonizeMask::kLeave);  // centre
  EXPECT_EQ(mask.At(0, 0).Kind, TButtonizeMask::kLeave);    // corner, outside every ring
}

TEST(ButtonizeOvalMask, RimmedSwapsSidesAndGrowsInward) {
  const TButtonizeMask mask = MakeButtonizeMask(40, 30, 8, "rimmed");
  // The rimmed mask darkens the left side, starting at value 0 on the edge and rising inward, to 3
  // at column 3; the right side lightens.
  EXPECT_EQ(mask.At(0, 15).Kind, TButtonizeMask::kDarken);
  EXPECT_EQ(mask.At(0, 15).Value, 0);
  EXPECT_EQ(mask.At(3, 15).Kind, TButtonizeMask::kDarken);
  EXPECT_EQ(mask.At(3, 15).Value, 3);
  EXPECT_EQ(mask.At(36, 15).Kind, TButtonizeMask::kLighten);
  EXPECT_EQ(mask.At(36, 15).Value, 3);
}

TEST(ButtonizeOvalMask, DoubleRoundAddsAnInvertedInnerSlope) {
  // With depth 4, the outer slope is lit at value 3 on the left edge. Columns 4 to 7 form an
  // inverted slope, dark on the left, whose value equals the column, and column 8 is left alone.
  const TButtonizeMask mask = MakeButtonizeMask(60, 50, 4, "doubleround");
  EXPECT_EQ(mask.At(0, 25).Kind, TButtonizeMask::kLighten);
  EXPECT_EQ(mask.At(0, 25).Value, 3);
  for (int c = 4; c < 8; ++c) {
    EXPECT_EQ(mask.At(c, 25).Kind, TButtonizeMask::kDarken) << c;
    EXPECT_EQ(mask.At(c, 25).Value, c);
    EXPECT_EQ(mask.At(59 - c, 25).Kind, TButtonizeMask::kLighten) << c;
  }
  EXPECT_EQ(mask.At(8, 25).Kind, TButtonizeMask::kLeave);
}

TEST(ButtonizeOvalMask, HalvesSplitOnTheLineFromBottomLeftToTopRight) {
  for (const auto& [w, h] : {std::pair{40, 30}, std::pair{17, 17}, std::pair{9, 31}}) {
    const TButtonizeMask mask = MakeButtonizeMask(w, h, 3, "round");
    int lit = 0, dark = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const auto kind = mask.At(x, y).Kind;
        if (kind == TButtonizeMask::kLeave) continue;
        // The halves are decided at pixel centres against the line x / w + y / h = 1. For example,
        // (0, 15) on 40 by 30 gives 0.0125 + 0.517, about 0.53, so it is lit.
        const bool lowerRight = (x + 0.5) / w + (y + 0.5) / h > 1.0;
        EXPECT_EQ(kind, lowerRight ? TButtonizeMask::kDarken : TButtonizeMask::kLighten) << x << "," << y;
        (lowerRight ? dark : lit)++;
      }
    EXPECT_GT(lit, 0);
    EXPECT_GT(dark, 0);
  }
}

TEST(ButtonizeOvalMask, NoRimOrRingsThatDoNotFitDrawNothing) {
  const TButtonizeMask none = MakeButtonizeMask(20, 20, 8, "");
  // An empty rim name builds no rings at all.
  for (const auto& cell : none.Cells) EXPECT_EQ(cell.Kind, TButtonizeMask::kLeave);
  // Rings past the middle have inverted rectangles; only the two that fit
  // show (values 254 and 253), none of the inner slope's.
  const TButtonizeMask tiny = MakeButtonizeMask(4, 3, 255, "doubleround");
  // On a 4 by 3 image with depth 255, only the outer rings, with values 254 and 253, fit.
  EXPECT_EQ(tiny.At(0, 1).Value, 254);
  EXPECT_EQ(tiny.At(1, 1).Value, 253);
  EXPECT_EQ(tiny.At(2, 1).Value, 253);
  for (const auto& cell : tiny.Cells) {
    if (cell.Kind != TButtonizeMask::kLeave) {
      EXPECT_TRUE(cell.Value == 254 || cell.Value == 253) << int(cell.Value);
    }
  }
}

TEST(ButtonizeOval, OuterRingShadesTheBorderByValueOverDepthTimesWeight) {
  TBitmap image = Image24(40, 30, {100, 100, 100});
  ButtonizeOval(image, 8, 16, "round");
  // Border pixels escape the smoothing: 7 / 8 x 16 = 14.
  EXPECT_EQ(PixelAt(image, 0, 15), (Rgb{108, 108, 108}));   // 100 + 155 x 14 / 255
  EXPECT_EQ(PixelAt(image, 39, 15), (Rgb{95, 95, 95}));     // 100 - 1400 / 255
  EXPECT_EQ(PixelAt(image, 20, 0), (Rgb{108, 108, 108}));
  EXPECT_EQ(PixelAt(image, 20, 29), (Rgb{95, 95, 95}));
}

TEST(ButtonizeOval, WithoutRingsOnlyTheInPlaceSmoothingActs) {
  TBitmap image = Image24(3, 4, {0, 0, 0});
  test::SetPixelAt(image, 1, 0, {40, 80, 120});   // up of (1, 1)
  test::SetPixelAt(image, 0, 1, {200, 0, 4});     // left of (1, 1)
  test::SetPixelAt(image, 1, 1, {255, 255, 255});  // its own value is not used
  test::SetPixelAt(image, 1, 3, {8, 8, 8});       // below (1, 2)
  TBitmap depthOneRound = image;
  ButtonizeOval(image, 8, 50, "");
  // Smoothing sets a pixel to the sum of its four neighbours shifted right by 2, ignoring its own
  // value. (1, 1) has up (40, 80, 120) and left (200, 0, 4) with the rest black, so it becomes
  // (60, 20, 31).
  const Rgb first{(40 + 200) >> 2, 80 >> 2, (120 + 4) >> 2};
  EXPECT_EQ(PixelAt(image, 1, 1), first);
  // (1, 2) reads the already smoothed (1, 1) as its upper neighbour.
  EXPECT_EQ(PixelAt(image, 1, 2), (Rgb{(first.R + 8) >> 2, (first.G + 8) >> 2, (first.B + 8) >> 2}));
  // Edge pixels lack a full set of neighbours and keep their values.
  EXPECT_EQ(PixelAt(image, 0, 1), (Rgb{200, 0, 4}));
  // A single "round" ring has value 0, so it shades nothing.
  ButtonizeOval(depthOneRound, 1, 255, "round");
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(depthOneRound, x, y), PixelAt(image, x, y));
}

TEST(ButtonizeOval, ThinImagesHaveNoInteriorToSmooth) {
  // An image 1 pixel wide or 2 pixels tall has no pixel with four neighbours, so nothing is
  // smoothed and the lone dark corner stays.
  for (const auto& [w, h] : {std::pair{1, 9}, std::pair{9, 2}}) {
    TBitmap image = Image24(w, h, {100, 100, 100});
    test::SetPixelAt(image, 0, 0, {7, 7, 7});
    ButtonizeOval(image, 1, 255, "round");  // the ring's value 0 shades nothing
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{7, 7, 7}));
    EXPECT_EQ(PixelAt(image, w - 1, h - 1), (Rgb{100, 100, 100}));
  }
}

TEST(ButtonizeOval, DeepRingsOnATinyImageStayInside) {
  for (const char* rim : {"round", "doubleround"}) {
    TBitmap image = Image24(3, 3, {100, 100, 100});
    ButtonizeOval(image, 255, 255, rim);
    // The outer ring's value 254 of depth 255 gives an amount of 254.
    EXPECT_EQ(PixelAt(image, 0, 1), (Rgb{254, 254, 254})) << rim;  // 100 + 155 x 254 / 255
    EXPECT_EQ(PixelAt(image, 2, 1), (Rgb{1, 1, 1})) << rim;        // 100 - 100 x 254 / 255
  }
}

}  // namespace
}  // namespace korvel
