/*
 * Tests RotateColors, AdjustRGB, AdjustContrast, AdjustDarkness and InvertColors with expected
 * values worked out per channel, and checks that empty images pass through. Most cases use 24-bit
 * rows built by Row24 and read back with PixelAt. RotateColors is compared against a bit-by-bit
 * reference.
 */
#include "core/effects/color_adjust.h"

#include <gtest/gtest.h>

#include "tests/core/effects/effects_test_util.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::PixelAt;
using test::Rgb;
using test::Row24;

// Rotating count times by one bit, as the operation is defined.
Rgb RotateBitByBit(Rgb c, int count) {
  // Packs blue high and red low into 24 bits. Each step rotates left by one, bit 23 wrapping round
  // to bit 0.
  std::uint32_t v = (std::uint32_t(c.B) << 16) | (std::uint32_t(c.G) << 8) | std::uint32_t(c.R);
  for (int i = 0; i < count; ++i) v = ((v << 1) | (v >> 23)) & 0xFFFFFF;
  return {int(v & 0xFF), int((v >> 8) & 0xFF), int(v >> 16)};
}

TEST(RotateColors, EqualsStepwiseRotationForEveryCount) {
  const Rgb samples[] = {{10, 20, 30}, {255, 0, 0}, {1, 128, 77}, {0, 0, 1}};
  // Counts up to 100 cover several full turns of 24; white and black are fixed points because all
  // their bits are equal.
  for (int count = 1; count <= 100; ++count) {
    TBitmap image = Row24({samples[0], samples[1], samples[2], samples[3], {255, 255, 255}, {0, 0, 0}});
    RotateColors(image, count);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(PixelAt(image, i, 0), RotateBitByBit(samples[i], count)) << count;
    EXPECT_EQ(PixelAt(image, 4, 0), (Rgb{255, 255, 255})) << count;
    EXPECT_EQ(PixelAt(image, 5, 0), (Rgb{0, 0, 0})) << count;
  }
}

TEST(RotateColors, KnownValuesAndConversionTo24Bits) {
  TBitmap image = Row24({{10, 20, 30}, {255, 0, 0}});
  image.SetPixelFormat(TPixelFormat::pf32bit);
  TBitmap once = image;
  RotateColors(image, 8);
  EXPECT_EQ(image.PixelFormat(), TPixelFormat::pf24bit);
  // Rotating by 8 moves each byte up one place, red to green and green to blue, while blue wraps
  // into red, so (10, 20, 30) becomes (30, 10, 20).
  EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{30, 10, 20}));
  RotateColors(once, 1);
  // One step turns 0x0000FF into 0x0001FE: red's top bit carries into green, giving (254, 1, 0).
  EXPECT_EQ(PixelAt(once, 1, 0), (Rgb{254, 1, 0}));
  // A full turn leaves the colours but still drops alpha, so OK writes alpha 0.
  TBitmap fullTurn = Row24({{10, 20, 30}});
  fullTurn.SetPixelFormat(TPixelFormat::pf32bit);
  RotateColors(fullTurn, 24);
  EXPECT_EQ(fullTurn.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(PixelAt(fullTurn, 0, 0), (Rgb{10, 20, 30}));
}

TEST(AdjustRGB, ScreensEachChannelBySixteenBitShift) {
  const TBitmap source = Row24({{0, 0, 0}, {10, 128, 254}, {200, 50, 255}});
  // A value of 255 drives every channel to 255. A value of 0 raises each channel by one, capped at
  // 255, so 10, 128 and 254 become 11, 129 and 255.
  TBitmap all255 = AdjustRGB(source, 255, 255, 255);
  TBitmap all0 = AdjustRGB(source, 0, 0, 0);
  TBitmap redOnly = AdjustRGB(source, 255, 0, 0);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(all255, x, 0), (Rgb{255, 255, 255}));
  EXPECT_EQ(PixelAt(all0, 0, 0), (Rgb{1, 1, 1}));
  EXPECT_EQ(PixelAt(all0, 1, 0), (Rgb{11, 129, 255}));
  EXPECT_EQ(PixelAt(redOnly, 1, 0), (Rgb{255, 129, 255}));
  EXPECT_EQ(PixelAt(redOnly, 2, 0), (Rgb{255, 51, 255}));
  EXPECT_EQ(PixelAt(source, 1, 0), (Rgb{10, 128, 254}));  // the source is untouched
  EXPECT_EQ(redOnly.PixelFormat(), TPixelFormat::pf24bit);
}

TEST(AdjustContrast, MovesChannelsTowardHalfGrey) {
  struct Case {
    int amount, in, out;
  } cases[] = {
      {-255, 0, 127}, {-255, 255, 127}, {-255, 200, 127}, {-128, 255, 191},
      {-128, 0, 63},  {-77, 127, 127},  {0, 33, 33},      {-255, 127, 127},
  };
  // Negative amounts pull channels toward 127. -255 flattens every channel to 127, -128 takes 255
  // to 191 and 0 to 63, and 127 stays put for any amount.
  for (const Case& c : cases) {
    TBitmap image = Row24({{c.in, c.in, c.in}});
    AdjustContrast(image, c.amount);
    EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{c.out, c.out, c.out})) << c.amount << " on " << c.in;
  }
}

TEST(AdjustDarkness, DarkensAndBrightensWithTruncation) {
  TBitmap image = Row24({{100, 200, 10}, {255, 1, 0}});
  TBitmap black = image, plusOne = image;
  AdjustDarkness(image, -255);
  // -255 doubles each channel, capped at 255 (100 to 200, 200 to 255, 10 to 20), and 255 gives
  // black.
  EXPECT_EQ(PixelAt(image, 0, 0), (Rgb{200, 255, 20}));
  AdjustDarkness(black, 255);
  EXPECT_EQ(PixelAt(black, 0, 0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PixelAt(black, 1, 0), (Rgb{0, 0, 0}));
  AdjustDarkness(plusOne, 1);
  EXPECT_EQ(PixelAt(plusOne, 0, 0), (Rgb{100, 200, 10}));  // trunc(200 / 255) = 0
  EXPECT_EQ(PixelAt(plusOne, 1, 0), (Rgb{254, 1, 0}));
}

TEST(InvertColors, FlipsAllFourBytesAndIsItsOwnInverse) {
  TBitmap32 white(1, 1);
  white.Clear(0xFFFFFFFF);
  InvertColors(white);
  EXPECT_EQ(white.Pixel(0, 0), 0u);
  const TBitmap32 original = test::NoiseImage(7, 5);
  TBitmap32 image = original;
  InvertColors(image);
  // The whole 32-bit word is inverted, alpha included.
  EXPECT_EQ(image.Pixel(3, 2), ~original.Pixel(3, 2));
  InvertColors(image);
  EXPECT_TRUE(test::SamePixels(image, original));
}

TEST(ColorAdjustments, EmptyImagesPassThrough) {
  TBitmap empty(TPixelFormat::pf24bit);
  RotateColors(empty, 5);
  AdjustContrast(empty, -100);
  AdjustDarkness(empty, 100);
  // AdjustRGB returns a new bitmap, which stays empty for an empty source.
  EXPECT_TRUE(AdjustRGB(empty, 1, 2, 3).Empty());
  EXPECT_TRUE(empty.Empty());
}

}  // namespace
}  // namespace korvel
