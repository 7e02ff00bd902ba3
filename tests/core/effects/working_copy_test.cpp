/*
 * Checks MakeWorkingCopy, which converts a 32-bit document image into a bitmap of the requested
 * pixel format, and WorkingCopyFormat, which picks that format for each effect dialog. Noise
 * images give every pixel distinct bytes, so a dropped or reordered channel would be caught.
 */
#include "core/effects/working_copy.h"

#include <gtest/gtest.h>

#include "tests/support/image_util.h"

namespace korvel {
namespace {

TEST(WorkingCopy, ThirtyTwoBitsKeepEveryByte) {
  const TBitmap32 image = test::NoiseImage(5, 3);
  const TBitmap copy = MakeWorkingCopy(image, TPixelFormat::pf32bit);
  ASSERT_EQ(copy.PixelFormat(), TPixelFormat::pf32bit);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(copy.Pixel32(x, y), image.Pixel(x, y));
}

// A 24-bit copy keeps three bytes per pixel in blue, green, red order and drops the fourth byte of
// the source pixel.
TEST(WorkingCopy, TwentyFourBitsHoldBlueGreenRed) {
  const TBitmap32 image = test::NoiseImage(5, 3);
  const TBitmap copy = MakeWorkingCopy(image, TPixelFormat::pf24bit);
  ASSERT_EQ(copy.PixelFormat(), TPixelFormat::pf24bit);
  ASSERT_EQ(copy.Width(), 5);
  ASSERT_EQ(copy.Height(), 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) {
      // Pixel x starts 3 * x bytes into its scan line.
      const std::uint8_t* p = copy.ScanLine(y) + 3 * x;
      const TColor32 c = image.Pixel(x, y);
      EXPECT_EQ(p[0], BlueComponent(c));
      EXPECT_EQ(p[1], GreenComponent(c));
      EXPECT_EQ(p[2], RedComponent(c));
    }
}

TEST(WorkingCopy, FormatsOfTheDialogs) {
  EXPECT_EQ(WorkingCopyFormat(TEffectDialog::ColorRotation), TPixelFormat::pf32bit);
  for (TEffectDialog d : {TEffectDialog::RGB, TEffectDialog::Contrast, TEffectDialog::Darkness, TEffectDialog::Buttonize})
    EXPECT_EQ(WorkingCopyFormat(d), TPixelFormat::pf24bit);
  // An 8-bit target is refused with std::invalid_argument rather than converted.
  EXPECT_THROW(MakeWorkingCopy(TBitmap32(2, 2), TPixelFormat::pf8bit), std::invalid_argument);
}

}  // namespace
}  // namespace korvel
