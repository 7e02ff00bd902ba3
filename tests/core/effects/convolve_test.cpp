/*
 * Checks Convolve5x5 on 32-bit bitmaps. The outer two-pixel ring is left as it was, interior
 * pixels are computed from the unchanged source and made opaque, and channel sums clamp to 0..255.
 * The divider is brought into 1..255, images narrower or shorter than five pixels are left
 * untouched, and sums wrap as 32-bit integers before clamping.
 */
#include "core/effects/convolve.h"

#include <gtest/gtest.h>

#include <climits>

#include "tests/support/image_util.h"

namespace korvel {
namespace {

TConvolutionWeights Only(int k, int weight) {
  // Weights are laid out row by row in the 5x5 window, so index 12 is the centre and index 0 is
  // two pixels up and two to the left.
  TConvolutionWeights w{};
  w[k] = weight;
  return w;
}

bool IsBorder(const TBitmap32& image, int x, int y) {
  // These are the pixels the 5x5 window cannot centre on, and they keep their original value.
  return x < 2 || y < 2 || x >= image.Width() - 2 || y >= image.Height() - 2;
}

TEST(Convolve5x5, IdentityMakesTheInteriorOpaqueAndKeepsTheBorder) {
  const TBitmap32 original = test::NoiseImage(9, 7);
  TBitmap32 image = original;
  Convolve5x5(Only(12, 1), 1, image);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 9; ++x) {
      // Interior pixels get their alpha forced to fully opaque, while border pixels keep their own
      // alpha.
      const TColor32 expected = IsBorder(image, x, y) ? original.Pixel(x, y) : original.Pixel(x, y) | 0xFF000000u;
      ASSERT_EQ(image.Pixel(x, y), expected) << x << "," << y;
    }
}

TEST(Convolve5x5, BoxBlurReadsTheUnchangedImage) {
  const TBitmap32 original = test::NoiseImage(8, 8, 3);
  TBitmap32 image = original;
  TConvolutionWeights ones;
  ones.fill(1);
  Convolve5x5(ones, 25, image);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 6; ++x) {
      // Each channel is summed from the original copy and divided with truncation, so any pixel
      // read after being overwritten would change the expected average.
      int sums[3] = {};
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const TColor32 p = original.Pixel(x + dx, y + dy);
          sums[0] += RedComponent(p);
          sums[1] += GreenComponent(p);
          sums[2] += BlueComponent(p);
        }
      ASSERT_EQ(image.Pixel(x, y), Color32(sums[0] / 25, sums[1] / 25, sums[2] / 25)) << x << "," << y;
    }
}

TEST(Convolve5x5, ImagesUnderFiveByFiveAreUntouched) {
  for (const auto& [w, h] : {std::pair{4, 4}, std::pair{4, 9}, std::pair{9, 4}, std::pair{0, 0}}) {
    const TBitmap32 original = test::NoiseImage(w, h);
    TBitmap32 image = original;
    TConvolutionWeights ones;
    ones.fill(1);
    Convolve5x5(ones, 25, image);
    EXPECT_TRUE(test::SamePixels(image, original)) << w << " x " << h;
  }
}

TEST(Convolve5x5, NegativeSumsGiveBlackAndTheTopLeftWeightShifts) {
  TBitmap32 image = test::NoiseImage(7, 7);
  image.SetPixel(3, 3, 0x00FFFFFF);
  // The centre's channels are all 255, so weight -1 gives negative sums that clamp to 0, leaving
  // opaque black.
  Convolve5x5(Only(12, -1), 1, image);
  EXPECT_EQ(image.Pixel(3, 3), 0xFF000000u);

  const TBitmap32 original = test::NoiseImage(9, 8, 4);
  TBitmap32 shifted = original;
  Convolve5x5(Only(0, 1), 1, shifted);
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 7; ++x) ASSERT_EQ(shifted.Pixel(x, y), original.Pixel(x - 2, y - 2) | 0xFF000000u);
}

TEST(Convolve5x5, DividerIsBroughtIntoRange) {
  TBitmap32 base(5, 5);
  base.Clear(Color32(200, 100, 50, 0));
  struct Case {
    int divider;
    TColor32 centre;
  } cases[] = {
      {0, Color32(200, 100, 50)},      // as 1
      {-7, Color32(200, 100, 50)},     // as 1
      {300, Color32(0, 0, 0)},         // as 255: 200 / 255 truncates to 0
      {2, Color32(100, 50, 25)},
  };
  for (const Case& c : cases) {
    TBitmap32 image = base;
    Convolve5x5(Only(12, 1), c.divider, image);
    EXPECT_EQ(image.Pixel(2, 2), c.centre) << c.divider;
  }
  EXPECT_EQ(ClampDivider(0), 1);
  EXPECT_EQ(ClampDivider(256), 255);
  EXPECT_EQ(ClampDivider(77), 77);
}

TEST(Convolve5x5, HugeWeightsWrapLikeThirtyTwoBitSums) {
  TBitmap32 image(5, 5);
  image.Clear(Color32(3, 2, 1, 255));
  // 3, 2 and 1 times INT_MAX wrap to a large positive, -2 and INT_MAX, which clamp to 255, 0 and
  // 255.
  Convolve5x5(Only(12, INT_MAX), 1, image);
  // 3 x (2^31 - 1) wraps to 2^31 - 3 (positive), 2 x ... to -2, 1 x ... stays.
  EXPECT_EQ(image.Pixel(2, 2), Color32(255, 0, 255));
}

}  // namespace
}  // namespace korvel
