/*
 * Tests the airbrush tool: the per-channel blend and its rounding, the ranges its setters accept,
 * the stamp bitmap built for each shape and size, how Draw blends that stamp into a canvas centred
 * on a point, and how CanDraw paces drawing by a millisecond clock. FakeClock gives the brush a
 * closure that reads its `now` field, so a test moves time by changing that field and the brush
 * sees the new value at its next query. StampPixels reduces the stamp to the coordinates of its
 * non-white pixels, so the shape tests compare positions rather than colours.
 */
#include "core/paint/airbrush.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/platform/bitmap32.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

struct FakeClock {
  std::uint32_t now = 1000;
  // The closure captures `this`, so the FakeClock must outlive any brush given this clock; each
  // test declares the clock before the brush for that reason.
  MillisecondClock Clock() {
    return [this] { return now; };
  }
};

// Only the low three bytes are compared with white, so the stamp's alpha byte never decides
// whether a pixel counts as covered.
PixelSet StampPixels(const TjvAirBrush& air) {
  PixelSet out;
  const TBitmap& s = air.Stamp();
  for (int y = 0; y < s.Height(); ++y)
    for (int x = 0; x < s.Width(); ++x)
      if ((s.Pixel32(x, y) & 0xFFFFFF) != 0xFFFFFF) out.insert({x, y});
  return out;
}

TBitmap32 White(int w, int h) {
  TBitmap32 b(w, h);
  b.Clear(0xFFFFFFFFu);
  return b;
}

// Every case fits under + (stamp − under) × intensity / 100, rounded half to even; for example
// {255, 0, 10}: 255 − 25.5 = 229.5, which rounds to the even 230.
TEST(AirBrushBlend, RoundsHalvesToEven) {
  struct Case {
    int under, stamp, intensity, want;
  };
  const std::vector<Case> cases = {
      {200, 0, 100, 0},     {0, 200, 100, 200},  // full weight: the stamp colour
      {100, 149, 1, 100},   {100, 51, 1, 100},   // density 1: under 50 away, no change
      {100, 151, 1, 101},   {0, 50, 1, 0},       // 0.5 rounds to 0
      {1, 51, 1, 2},        {1, 0, 50, 0},       // 1.5 to 2, 0.5 to 0
      {3, 0, 50, 2},        {255, 0, 10, 230},   // 1.5 to 2; 229.5 to 230
      {255, 252, 10, 255},  {255, 250, 10, 254}, // 254.7 up, 254.5 to even
  };
  for (const Case& c : cases)
    EXPECT_EQ(AirBrushBlend(c.under, c.stamp, c.intensity), c.want)
        << c.under << " " << c.stamp << " " << c.intensity;
}

TEST(TjvAirBrush, PropertiesKeepTheirAcceptedRanges) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  EXPECT_EQ(air.Size(), 40);
  EXPECT_EQ(air.Intensity(), 10);
  EXPECT_EQ(air.Interval(), 100);
  EXPECT_EQ(air.Shape(), absRound);
  EXPECT_EQ(air.Color(), clBlack);
  // Sizes 5, 9 and 201 are rejected while 10 and 200 below are accepted, so the accepted size
  // range runs from 10 to 200; a rejected value leaves the size at the default of 40.
  for (int size : {5, 9, 201, 0, -10}) {
    air.SetSize(size);
    EXPECT_EQ(air.Size(), 40) << size;
  }
  // Setting the size rebuilds the stamp, and its width and height follow the new size.
  air.SetSize(10);
  EXPECT_EQ(air.Stamp().Width(), 10);
  air.SetSize(200);
  EXPECT_EQ(air.Stamp().Height(), 200);
  // Intensity accepts 1 to 100 only; 0, 101 and −1 keep the previous value.
  for (int intensity : {0, 101, -1}) {
    air.SetIntensity(intensity);
    EXPECT_EQ(air.Intensity(), 10) << intensity;
  }
  air.SetIntensity(1);
  EXPECT_EQ(air.Intensity(), 1);
  air.SetIntensity(100);
  EXPECT_EQ(air.Intensity(), 100);
}

// The constructor builds the default 40-pixel round stamp itself, so Stamp is usable without
// calling any setter.
TEST(TjvAirBrush, StampIsBuiltBeforeAnySetter) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  EXPECT_EQ(air.Stamp().Width(), 40);
  EXPECT_TRUE(StampPixels(air).count({20, 20}));
  EXPECT_FALSE(StampPixels(air).count({0, 0}));
}

TEST(TjvAirBrush, SprayDots) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  air.SetShape(absSpray);
  air.SetSize(10);
  // At size 10 the exact dot set is pinned; at size 40 only the count and the three-pixel grid are
  // checked.
  EXPECT_EQ(StampPixels(air), (PixelSet{{3, 3}, {6, 3}, {9, 3}, {3, 6}, {6, 6}, {9, 6}, {3, 9}, {6, 9}}));
  air.SetSize(40);
  EXPECT_EQ(StampPixels(air).size(), 138u);
  for (auto [x, y] : StampPixels(air)) EXPECT_TRUE(x % 3 == 0 && y % 3 == 0);
}

TEST(TjvAirBrush, ShapeFigures) {
  // Size 40: W/4 = 10. A pixel each figure covers and one it leaves white.
  struct Case {
    TAirBrushShape shape;
    std::pair<int, int> in, out;
  };
  const std::vector<Case> cases = {
      {absRound, {20, 20}, {1, 1}},        {absSquare, {0, 39}, {40, 40}},
      {absLeftSlash, {1, 1}, {38, 1}},     {absRightSlash, {1, 38}, {1, 1}},
      {absHorizontal, {1, 20}, {20, 5}},   {absVertical, {20, 1}, {5, 20}},
  };
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  for (const Case& c : cases) {
    air.SetShape(c.shape);
    const PixelSet px = StampPixels(air);
    EXPECT_TRUE(px.count(c.in)) << c.shape;
    EXPECT_FALSE(px.count(c.out)) << c.shape;
  }
  // Size 40 with a square shape covers every one of the 40 × 40 = 1600 stamp pixels.
  air.SetShape(absSquare);
  EXPECT_EQ(StampPixels(air).size(), 1600u);
}

TEST(TjvAirBrush, DrawBlendsTheShapeByIntensity) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  air.SetSize(10);
  air.SetShape(absSquare);
  air.SetColor(RGB(0, 100, 200));
  air.SetIntensity(100);
  TBitmap32 image = White(30, 30);
  air.Draw(image.Canvas(), 15, 15);
  // Centred: left = top = 15 - 5.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) {
      const bool in = x >= 10 && x < 20 && y >= 10 && y < 20;
      // RGB(0, 100, 200) is stored as 0x000064C8: blue in the low byte, red in the third byte, and
      // alpha 0 on every written pixel.
      ASSERT_EQ(image.Pixel(x, y), in ? 0x000064C8u : 0xFFFFFFFFu) << x << "," << y;
    }
  air.SetIntensity(50);
  air.SetColor(RGB(0, 0, 0));
  air.Draw(image.Canvas(), 15, 15);
  // At intensity 50, black over green 100 and blue 200 gives 100 − 50 = 50 (0x32) and 200 − 100 =
  // 100 (0x64).
  EXPECT_EQ(image.Pixel(12, 12), 0x00003264u);  // 100 -> 50, 200 -> 100, 0 stays
}

TEST(TjvAirBrush, WhiteIsTransparent) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  air.SetShape(absSquare);
  air.SetSize(10);
  air.SetIntensity(100);
  air.SetColor(clWhite);
  const TBitmap32 noise = test::NoiseImage(20, 20);
  TBitmap32 image = noise;
  air.Draw(image.Canvas(), 10, 10);
  EXPECT_TRUE(test::SamePixels(image, noise));
  // A near-white colour that blends to exactly white leaves the pixel as it
  // was, alpha included; one that does not is written with alpha 0.
  air.SetIntensity(10);
  // Red 255 + (252 − 255) × 0.1 = 254.7 rounds back to 255, so the blend gives exactly white and
  // all 400 pixels keep 0xFFFFFFFF.
  air.SetColor(RGB(252, 255, 255));
  TBitmap32 white = White(20, 20);
  air.Draw(white.Canvas(), 10, 10);
  EXPECT_EQ(test::CountPixels(white, 0xFFFFFFFFu), 400);
  // Red 255 − 1.5 = 253.5 rounds to the even 254 (0xFE), and the pixel is written with alpha 0.
  air.SetColor(RGB(240, 255, 255));
  air.Draw(white.Canvas(), 10, 10);
  EXPECT_EQ(white.Pixel(10, 10), 0x00FEFFFFu);
}

TEST(TjvAirBrush, StampNearTheEdgeIsClipped) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  air.SetShape(absSquare);
  air.SetSize(10);
  air.SetIntensity(100);
  TBitmap32 image = White(8, 8);
  air.Draw(image.Canvas(), 0, 7);  // covers x -5..4, y 2..11
  // Of the covered area, only columns 0..4 and rows 2..7 lie inside the 8 × 8 image: 5 × 6 = 30
  // black pixels.
  EXPECT_EQ(test::CountPixels(image, 0x00000000u), 5 * 6);
  EXPECT_EQ(image.Pixel(4, 2), 0x00000000u);
  EXPECT_EQ(image.Pixel(5, 2), 0xFFFFFFFFu);
}

// CanDraw is true only once more than the interval has passed since the last true result; the
// first check counts from 1000, the clock reading when the brush was built and the interval set.
TEST(TjvAirBrush, CanDrawWaitsMoreThanTheInterval) {
  FakeClock clock;
  TjvAirBrush air(clock.Clock());
  air.SetInterval(100);
  clock.now += 100;
  EXPECT_FALSE(air.CanDraw());
  clock.now += 1;
  EXPECT_TRUE(air.CanDraw());  // restarts the interval
  clock.now += 100;
  EXPECT_FALSE(air.CanDraw());
  clock.now += 1;
  EXPECT_TRUE(air.CanDraw());

  air.SetInterval(0);
  EXPECT_FALSE(air.CanDraw());  // same millisecond
  clock.now += 1;
  EXPECT_TRUE(air.CanDraw());

  // The tick counter wraps.
  clock.now = 0xFFFFFFF0u;
  air.SetInterval(1);
  EXPECT_TRUE(air.CanDraw());
  clock.now = 0x00000001u;  // 17 ms later
  // The elapsed time is taken modulo 2^32, so 0x00000001 − 0xFFFFFFF0 gives 17 rather than a huge
  // value.
  EXPECT_TRUE(air.CanDraw());
  air.SetInterval(-5);
  EXPECT_TRUE(air.CanDraw());  // a negative interval never holds back
}

}  // namespace
}  // namespace korvel
