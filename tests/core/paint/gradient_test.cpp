/*
 * Tests TGradient::Paint for its five kinds and the colour rule GradientColorAt. Painted first
 * clears a 32-bit image to a marker with alpha 0xFF, which a canvas write never produces because
 * writes give alpha 0; IsPainted can therefore tell drawn pixels from untouched ones even where a
 * drawn colour looks like the marker. Pen width 1 and copy mode are set before each paint, and At
 * reads pixels back as TColor without alpha. The cases establish, for each kind, how far the
 * painted area reaches past the rectangle's Right and Bottom.
 */
#include "core/paint/gradient.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/platform/bitmap32.h"

namespace korvel {
namespace {

constexpr TColor kBlack = 0x000000;
constexpr TColor kWhite = 0xFFFFFF;
constexpr TColor32 kUntouched = 0xFF00FF00u;  // canvas writes give alpha 0

TBitmap32 Painted(int w, int h, const TRect& r, std::uint8_t kind, TColor a, TColor b) {
  TBitmap32 image(w, h);
  image.Clear(kUntouched);
  TCanvas& c = image.Canvas();
  c.Pen.Width = 1;
  c.Pen.Mode = pmCopy;
  TGradient().Paint(&c, r, kind, a, b);
  return image;
}

TColor At(const TBitmap32& image, int x, int y) { return WinColor(image.Pixel(x, y)); }
bool IsPainted(const TBitmap32& image, int x, int y) { return image.Pixel(x, y) != kUntouched; }

TEST(GradientColorAt, Rule) {
  struct Case {
    long long p, s, e;
    TColor a, b, want;
  };
  // p is clamped to s..e and each channel is a + trunc((b − a) × (p − s) / (e − s)); for the RGB
  // case, red is 0 + 30 / 3 = 10 and blue is 200 + trunc(−200 / 3) = 200 − 66 = 134.
  const std::vector<Case> cases = {
      {0, 0, 10, kBlack, kWhite, kBlack},          // at the start
      {-3, 0, 10, kBlack, kWhite, kBlack},         // before it
      {10, 0, 10, kBlack, kWhite, kWhite},         // at the end
      {12, 0, 10, kBlack, kWhite, kWhite},         // past it
      {5, 0, 10, kBlack, kWhite, 0x7F7F7F},        // trunc(255 x 0.5)
      {5, 0, 10, kWhite, kBlack, 0x808080},        // 255 + trunc(-127.5): errs towards a
      {1, 0, 3, RGB(0, 100, 200), RGB(30, 100, 0), RGB(10, 100, 134)},
      {4, 0, 10, RGB(9, 9, 9), RGB(9, 9, 9), RGB(9, 9, 9)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GradientColorAt(c.p, c.s, c.e, c.a, c.b), c.want) << c.p << " in " << c.s << ".." << c.e;
}

TEST(TGradient, HorizontalPaintsColumnsLeftToRightInclusive) {
  const TBitmap32 image = Painted(14, 6, {0, 1, 10, 4}, gkHorizontal, kBlack, kWhite);
  EXPECT_EQ(At(image, 0, 1), kBlack);
  // Red 255 × 5 / 10 = 127.5 truncates to 127, which is 0x7F.
  EXPECT_EQ(At(image, 5, 2), 0x7F7F7F);
  EXPECT_EQ(At(image, 10, 3), kWhite);  // the line at x = Right is drawn
  // Columns Left..Right are painted, including x = Right, while rows run from Top to Bottom − 1
  // only.
  for (int x = 0; x <= 10; ++x) {
    EXPECT_FALSE(IsPainted(image, x, 0));
    EXPECT_TRUE(IsPainted(image, x, 1) && IsPainted(image, x, 3));
    EXPECT_FALSE(IsPainted(image, x, 4));
  }
  EXPECT_FALSE(IsPainted(image, 11, 2));
}

TEST(TGradient, VerticalPaintsRowsTopToBottomInclusive) {
  const TBitmap32 image = Painted(6, 14, {1, 0, 4, 10}, gkVertical, kBlack, kWhite);
  EXPECT_EQ(At(image, 1, 0), kBlack);
  EXPECT_EQ(At(image, 2, 5), 0x7F7F7F);
  EXPECT_EQ(At(image, 3, 10), kWhite);
  // Rows Top..Bottom are painted, including y = Bottom, while columns run from Left to Right − 1
  // only.
  for (int y = 0; y <= 10; ++y) {
    EXPECT_FALSE(IsPainted(image, 0, y));
    EXPECT_TRUE(IsPainted(image, 1, y) && IsPainted(image, 3, y));
    EXPECT_FALSE(IsPainted(image, 4, y));
  }
  EXPECT_FALSE(IsPainted(image, 2, 11));
}

TEST(TGradient, DiagonalReachesTheEndColourOnlyWhenWideEnough) {
  // D = round(sqrt(w^2 + h^2)); the colour follows the top walker only, which
  // stops at column Right + 1.
  const TBitmap32 wide = Painted(24, 6, {0, 0, 20, 2}, gkDiagonal, kBlack, kWhite);  // D 20
  EXPECT_EQ(At(wide, 0, 0), kBlack);
  EXPECT_EQ(At(wide, 19, 1), kWhite);
  const TBitmap32 tall = Painted(6, 24, {0, 0, 2, 20}, gkDiagonal, kBlack, kWhite);  // D 20
  EXPECT_EQ(At(tall, 0, 0), kBlack);
  EXPECT_EQ(At(tall, 1, 19), GradientColorAt(3, 0, 20, kBlack, kWhite));
  // Along the top row the colour only grows.
  TColor previous = kBlack;
  for (int x = 0; x < 20; ++x) {
    EXPECT_GE(GetRValue(At(wide, x, 0)), GetRValue(previous)) << x;
    previous = At(wide, x, 0);
  }
}

TEST(TGradient, RectangleRingsReachTheEndColourOnlyOnTallRectangles) {
  // The tall rectangle is 5 wide, so its rings reach the middle column before its height runs out.
  const TBitmap32 tall = Painted(12, 16, {1, 1, 6, 14}, gkRectangle, kBlack, kWhite);
  EXPECT_EQ(At(tall, 1, 1), kBlack);
  EXPECT_EQ(At(tall, 3, 7), kWhite);  // the middle column
  const TBitmap32 wide = Painted(16, 12, {1, 1, 14, 6}, gkRectangle, kBlack, kWhite);
  EXPECT_EQ(At(wide, 1, 1), kBlack);
  EXPECT_NE(At(wide, 7, 3), kWhite);
  // The rings stop when the height is used up; the last colour is that of
  // the inset that ended them.
  EXPECT_EQ(At(wide, 7, 3), GradientColorAt(4, 1, 7, kBlack, kWhite));
}

TEST(TGradient, EllipseKeepsTheStartColourInTheCorners) {
  const TRect r{2, 3, 22, 17};
  const TBitmap32 image = Painted(26, 20, r, gkEllipse, RGB(200, 0, 0), RGB(0, 0, 200));
  // The four corners checked are Left/Top and Right − 1/Bottom − 1 of the rectangle.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 3}, {21, 3}, {2, 16}, {21, 16}})
    EXPECT_EQ(At(image, x, y), RGB(200, 0, 0)) << x << "," << y;
  EXPECT_NE(At(image, 12, 10), RGB(200, 0, 0));
  // Every pixel of the half-open rectangle is painted, not only those inside the ellipse.
  for (int y = r.Top; y < r.Bottom; ++y)
    for (int x = r.Left; x < r.Right; ++x) ASSERT_TRUE(IsPainted(image, x, y)) << x << "," << y;
}

TEST(TGradient, EqualColoursPaintOneColourOverTheArea) {
  const TRect r{3, 2, 15, 11};
  const TColor c = RGB(12, 34, 56);
  // The area each kind covers: columns and rows, last ones included.
  struct Area {
    std::uint8_t kind;
    int x1, y1, x2, y2;
  };
  // Horizontal reaches column Right (15) but stops at row Bottom − 1 (10); vertical does the
  // reverse; the other three kinds stop at Right − 1 and Bottom − 1.
  for (const Area& a : std::vector<Area>{{gkHorizontal, 3, 2, 15, 10},
                                         {gkVertical, 3, 2, 14, 11},
                                         {gkDiagonal, 3, 2, 14, 10},
                                         {gkRectangle, 3, 2, 14, 10},
                                         {gkEllipse, 3, 2, 14, 10}}) {
    const TBitmap32 image = Painted(20, 16, r, a.kind, c, c);
    for (int y = a.y1; y <= a.y2; ++y)
      for (int x = a.x1; x <= a.x2; ++x) ASSERT_EQ(image.Pixel(x, y), Color32(c) & 0x00FFFFFF) << int(a.kind);
  }
  // The diagonal's lines also reach a little past the rectangle, in the same colour.
  const TBitmap32 diagonal = Painted(20, 16, r, gkDiagonal, c, c);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 20; ++x)
      if (IsPainted(diagonal, x, y)) {
        ASSERT_EQ(At(diagonal, x, y), c);
      }
}

TEST(TGradient, SameGradientElsewhereIsTheSamePixelsShifted) {
  for (std::uint8_t kind = 0; kind <= 4; ++kind) {
    // The second rectangle is the first moved by (26, 23), so pixel (x + 3, y + 3) of one must
    // equal (x + 29, y + 26) of two.
    const TBitmap32 one = Painted(60, 50, {5, 6, 25, 19}, kind, RGB(10, 200, 30), RGB(250, 0, 90));
    const TBitmap32 two = Painted(60, 50, {31, 29, 51, 42}, kind, RGB(10, 200, 30), RGB(250, 0, 90));
    // The compared window starts two columns left of and three rows above the first rectangle and
    // reaches past its Right and Bottom, so pixels drawn just outside the rectangle must shift
    // too.
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 24; ++x)
        ASSERT_EQ(one.Pixel(x + 3, y + 3), two.Pixel(x + 29, y + 26)) << int(kind) << " at " << x << "," << y;
  }
}

TEST(TGradient, EmptyRectanglesUnknownKindsAndNoCanvasDrawNothing) {
  // Zero width for horizontal, zero height for vertical, reversed sides for diagonal and ellipse,
  // and the kinds 5 and 255 each leave every pixel unpainted.
  const std::vector<std::pair<TRect, std::uint8_t>> cases = {
      {{4, 4, 4, 9}, gkHorizontal}, {{4, 4, 9, 4}, gkVertical}, {{9, 4, 4, 9}, gkDiagonal},
      {{4, 9, 9, 4}, gkEllipse},    {{2, 2, 9, 9}, 5},          {{2, 2, 9, 9}, 255}};
  for (const auto& [r, kind] : cases) {
    const TBitmap32 image = Painted(12, 12, r, kind, kBlack, kWhite);
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) ASSERT_FALSE(IsPainted(image, x, y)) << int(kind);
  }
  // A null canvas must return without drawing or crashing.
  TGradient().Paint(nullptr, {0, 0, 5, 5}, gkHorizontal, kBlack, kWhite);
}

}  // namespace
}  // namespace korvel
