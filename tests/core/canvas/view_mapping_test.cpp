/*
 * Checks the view's zoom steps and their limits, and where an image sits in the view when it fits
 * or scrolls. Also checks how view points map back to image pixels and the colours of the
 * transparency checkerboard. The expected zoom values match a step of x1.1 per wheel notch: 1.1^31
 * ≈ 19.194 and 20 / 1.1 ≈ 18.18. The wheel clamps at 20 and 0.2, while the buttons go further.
 */
#include "core/canvas/view_mapping.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(ViewZoom, WheelInReachesTwentyOnTheThirtySecondStep) {
  float s = 1.0f;
  for (int i = 0; i < 31; ++i) s = WheelZoomIn(s);
  EXPECT_NEAR(s, 19.194f, 0.01f);
  s = WheelZoomIn(s);
  EXPECT_EQ(s, 20.0f);
  EXPECT_EQ(WheelZoomIn(s), 20.0f);
  // The button carries on up to 50.
  for (int i = 0; i < 20; ++i) s = ButtonZoomIn(s);
  EXPECT_EQ(s, 50.0f);
  EXPECT_NEAR(WheelZoomOut(20.0f), 18.18f, 0.01f);
}

TEST(ViewZoom, WheelOutStopsAtPointTwoAfterSeventeenSteps) {
  float s = 1.0f;
  for (int i = 0; i < 16; ++i) s = WheelZoomOut(s);
  EXPECT_GT(s, 0.2f);
  s = WheelZoomOut(s);
  EXPECT_EQ(s, 0.2f);
  EXPECT_EQ(WheelZoomOut(s), 0.2f);
  EXPECT_GE(ButtonZoomOut(0.0101f), ZoomLimits::kButtonMin);
  EXPECT_EQ(ClampViewScale(0.0f), ZoomLimits::kViewMin);
}

TEST(ViewMapping, SmallImagesAreCentredLargeOnesScroll) {
  // At scale 1 the image is centred: (600 - 100) / 2 = 250 and (500 - 100) / 2 = 200. At scale 8,
  // 800 x 800 does not fit, so the scroll (30, 40) moves it to (-30, -40).
  EXPECT_EQ(ImageRectInView(100, 100, 1.0f, 600, 500, 0, 0), (TRect{250, 200, 350, 300}));
  EXPECT_EQ(ImageRectInView(100, 100, 8.0f, 600, 500, 30, 40), (TRect{-30, -40, 770, 760}));
  // Even at scale 0.01 the image keeps at least one view pixel.
  const TRect tiny = ImageRectInView(3, 3, 0.01f, 50, 50, 0, 0);
  EXPECT_EQ(tiny.Width(), 1);
  EXPECT_EQ(tiny.Height(), 1);
}

TEST(ViewMapping, FixedPointMappingTruncatesTowardZero) {
  const TRect r{10, 20, 10 + 400, 20 + 400};  // 100 x 100 image at scale 4
  struct Case { TPoint view; TPoint image; };
  // At scale 4 from (10, 20): (13, 23) gives 3/4, which becomes 0, and (14, 24) gives 1. (9, 19)
  // gives -1/4, which truncates to 0, while (6, 16) gives -1. (410, 420) maps to (100, 100)
  // without clamping.
  for (const Case& c : {Case{{10, 20}, {0, 0}}, Case{{9, 19}, {0, 0}}, Case{{6, 16}, {-1, -1}},
                        Case{{13, 23}, {0, 0}}, Case{{14, 24}, {1, 1}}, Case{{409, 419}, {99, 99}},
                        Case{{410, 420}, {100, 100}}}) {
    EXPECT_EQ(ViewToImage(c.view, r, 100, 100), c.image) << c.view.X << "," << c.view.Y;
  }
  // Scale 1: identity offset.
  EXPECT_EQ(ViewToImage({260, 230}, TRect{250, 200, 350, 300}, 100, 100), (TPoint{10, 30}));
}

TEST(ViewMapping, CheckerboardCellsAreEightPixelsMidGreyFirst) {
  // Cells are 8 pixels, and cells where x/8 + y/8 is even are 0x808080. For example, (3, 12) gives
  // 0 + 1, which is odd, so it is 0xC0C0C0.
  EXPECT_EQ(CheckerboardColor(0, 0), 0x00808080u);
  EXPECT_EQ(CheckerboardColor(7, 7), 0x00808080u);
  EXPECT_EQ(CheckerboardColor(8, 0), 0x00C0C0C0u);
  EXPECT_EQ(CheckerboardColor(8, 8), 0x00808080u);
  EXPECT_EQ(CheckerboardColor(3, 12), 0x00C0C0C0u);
}

}  // namespace
}  // namespace korvel
