/*
 * Tests TBitmap32, a 32-bit pixel buffer stored row by row, for sizing, bounds-tested reads,
 * copies to and from the platform TBitmap, rectangle fills and frames, rolling, flips and
 * rotations. Pixels are ARGB values with alpha in the top byte, so blue 1, green 2 and red 3 read
 * back as 0xFF030201. Pixels reads the buffer in row order and FromRows writes values into it,
 * which lets expectations be written as flat vectors.
 */
#include "core/platform/bitmap32.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "core/platform/bitmap.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::NoiseImage;
using test::SamePixels;

// Row-major pixel values of a small image, for compact expectations.
std::vector<TColor32> Pixels(const TBitmap32& b) {
  // PixelCount values are read straight from Bits, so rows are taken to be contiguous with no
  // padding.
  return std::vector<TColor32>(b.Bits(), b.Bits() + b.PixelCount());
}

TBitmap32 FromRows(int w, int h, std::vector<TColor32> v) {
  TBitmap32 b(w, h);
  // v is expected to hold exactly w × h values.
  std::copy(v.begin(), v.end(), b.Bits());
  return b;
}

TEST(Bitmap32, NewBufferIsEmptyAndClearSetsAllFourBytes) {
  TBitmap32 b;
  EXPECT_EQ(b.Width(), 0);
  EXPECT_EQ(b.Height(), 0);
  b.SetSize(3, 2);
  b.Clear(0x01020304u);
  EXPECT_EQ(Pixels(b), std::vector<TColor32>(6, 0x01020304u));
  b.Clear();
  // Clear with no argument gives opaque black.
  EXPECT_EQ(b.Pixel(2, 1), 0xFF000000u);
}

TEST(Bitmap32, BoundsTestedReadGivesOuterColour) {
  TBitmap32 b(2, 2);
  b.Clear(5);
  b.SetOuterColor(0x7FFFFFFF);
  EXPECT_EQ(b.PixelS(1, 1), 5u);
  for (auto [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {2, 0}, {0, -1}, {0, 2}, {-99999, 99999}})
    EXPECT_EQ(b.PixelS(x, y), 0x7FFFFFFFu) << x << "," << y;
}

// A negative size, a product of sides too large to hold, and a side above kMaxImageSide each throw
// std::length_error and leave the old size and pixels in place.
TEST(Bitmap32, SizesBeyondTheLimitThrowAndKeepTheImage) {
  TBitmap32 b(2, 2);
  b.Clear(7);
  EXPECT_THROW(b.SetSize(-1, 5), std::length_error);
  EXPECT_THROW(b.SetSize(65535 * 8, 65535 * 8), std::length_error);
  EXPECT_THROW(b.SetSize(kMaxImageSide + 1, 1), std::length_error);
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(Pixels(b), std::vector<TColor32>(4, 7u));
}

TEST(Bitmap32, CopyTakesPixelsAndDisplaySettings) {
  TBitmap32 src = NoiseImage(5, 4);
  src.SetOuterColor(0x7FFFFFFF);
  src.SetStretchFilter(TStretchFilter::sfDraft);
  src.SetMasterAlpha(9);
  TBitmap32 dst(1, 1);
  dst.Assign(src);
  EXPECT_TRUE(SamePixels(src, dst));
  EXPECT_EQ(dst.OuterColor(), 0x7FFFFFFFu);
  EXPECT_EQ(dst.StretchFilter(), TStretchFilter::sfDraft);
  EXPECT_EQ(dst.MasterAlpha(), 9);
  // Assigning from null empties the image.
  dst.Assign(nullptr);
  EXPECT_TRUE(dst.Empty());
}

TEST(Bitmap32, PlatformBitmapCopiesFollowTheAlphaRules) {
  TBitmap bmp24(TPixelFormat::pf24bit);
  bmp24.SetSize(2, 1);
  std::uint8_t* row = bmp24.ScanLine(0);
  row[0] = 1, row[1] = 2, row[2] = 3;  // blue, green, red
  TBitmap32 b;
  b.Assign(bmp24);
  // Pixels copied from a 24-bit bitmap get alpha 255.
  EXPECT_EQ(b.Pixel(0, 0), 0xFF030201u);  // alpha 255
  EXPECT_EQ(b.Pixel(1, 0), 0xFF000000u);

  const TBitmap32 src = FromRows(2, 1, {0x00112233u, 0x80445566u});
  TBitmap bmp32;
  src.AssignTo(bmp32);
  EXPECT_EQ(bmp32.PixelFormat(), TPixelFormat::pf32bit);
  b.Assign(bmp32);
  // A 32-bit platform bitmap carries alpha both ways unchanged, even 0.
  EXPECT_EQ(Pixels(b), Pixels(src));  // alpha 0 stays 0
}

TEST(Bitmap32, FillRectWritesAllBitsWithoutBlendingAndStaysInside) {
  TBitmap32 b(4, 3);
  b.Clear(0xFFFFFFFFu);
  // The rectangle is half-open: columns x1..x2 − 1 and rows y1..y2 − 1, with the colour written as
  // given, alpha included.
  b.FillRect(1, 1, 3, 3, 0x00123456u);
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu,  //
                                              0xFFFFFFFFu, 0x00123456u, 0x00123456u, 0xFFFFFFFFu,  //
                                              0xFFFFFFFFu, 0x00123456u, 0x00123456u, 0xFFFFFFFFu}));
  TBitmap32 c(4, 3);
  c.FillRect(3, 0, 1, 3, 9);  // x2 < x1: untouched
  c.FillRect(0, 2, 4, 2, 9);  // no rows
  c.FillRect(-5, -5, 100, 100, 0);
  // The two empty rectangles write nothing and the oversized one is clipped to the whole image;
  // this last one is clipped to columns 2..3 and rows 1..2, which is 4 pixels.
  c.FillRect(2, 1, 9999, 9999, 1);
  EXPECT_EQ(test::CountPixels(c, 1), 4);
}

TEST(Bitmap32, FrameRectBlendsByAlphaAndClips) {
  struct Case { TColor32 colour; TColor32 expected; };
  // Each byte, alpha included, moves from 0x40 towards the colour's byte by colour alpha / 255 of
  // the gap: 64 + 191 × 128 / 255 ≈ 160 (0xA0), and 64 + 64 × 128 / 255 ≈ 96 (0x60).
  for (const Case& k : {Case{0xFF00FF00u, 0xFF00FF00u}, Case{0x0000FF00u, 0x40404040u},
                        Case{0x80FFFFFFu, 0x60A0A0A0u}}) {
    TBitmap32 b(4, 4);
    b.Clear(0x40404040u);
    b.FrameRect(0, 0, 4, 4, k.colour);
    EXPECT_EQ(b.Pixel(0, 0), k.expected);
    EXPECT_EQ(b.Pixel(3, 3), k.expected);
    EXPECT_EQ(b.Pixel(1, 1), 0x40404040u);  // inside untouched
  }
  // Only the part inside the image is drawn; the right and bottom sides of a
  // rectangle reaching past the image are not.
  TBitmap32 b(4, 4);
  b.Clear(0);
  b.FrameRect(1, 1, 10, 10, 0xFFFFFFFFu);
  // Only the top side (row 1, columns 1..3) and the left side (column 1, rows 1..3) fall inside,
  // sharing one corner: 5 pixels.
  EXPECT_EQ(test::CountPixels(b, 0xFFFFFFFFu), 5);
  // A zero-width frame draws nothing.
  b.FrameRect(2, 2, 2, 3, 0xFF000001u);  // empty
  EXPECT_EQ(test::CountPixels(b, 0xFF000001u), 0);
}

TEST(Bitmap32, RollShiftsRowMajorAndFillsTheUncoveredEdge) {
  const TColor32 z = 0x00FFFFFF;
  struct Case { int dx, dy; std::vector<TColor32> expected; };
  // 3 x 2 image a b c / d e f
  const std::vector<Case> cases = {
      {1, 0, {z, 1, 2, z, 4, 5}},
      {-1, 0, {2, 3, z, 5, 6, z}},
      {0, 1, {z, z, z, 1, 2, 3}},
      {0, -1, {4, 5, 6, z, z, z}},
      {3, 0, {z, z, z, z, z, z}},
      {0, -2, {z, z, z, z, z, z}},
  };
  for (const Case& k : cases) {
    TBitmap32 b = FromRows(3, 2, {1, 2, 3, 4, 5, 6});
    // A horizontal roll moves pixels within each row and a vertical roll moves whole rows; the
    // pixels left uncovered get z, and a shift as large as the side leaves only z.
    b.Roll(k.dx, k.dy, true, z);
    EXPECT_EQ(Pixels(b), k.expected) << k.dx << "," << k.dy;
  }
}

TEST(Bitmap32, FlipsAndRotations) {
  const TBitmap32 src = FromRows(3, 2, {'a', 'b', 'c', 'd', 'e', 'f'});
  TBitmap32 b = src;
  // Rotate90 turns clockwise: the 3 × 2 image becomes 2 × 3, with the old left column read bottom
  // to top as the new top row.
  b.Rotate90();
  EXPECT_EQ(b.Width(), 2);
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{'d', 'a', 'e', 'b', 'f', 'c'}));
  b = src;
  b.Rotate270();
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{'c', 'f', 'b', 'e', 'a', 'd'}));
  b = src;
  b.Rotate180();
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{'f', 'e', 'd', 'c', 'b', 'a'}));
  b = src;
  b.FlipHorz();
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{'c', 'b', 'a', 'f', 'e', 'd'}));
  b = src;
  b.FlipVert();
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{'d', 'e', 'f', 'a', 'b', 'c'}));

  TBitmap32 n = NoiseImage(7, 5);
  n.SetOuterColor(0x7FFFFFFF);
  // A quarter turn each way restores the pixels and keeps the outer colour.
  n.Rotate90();
  n.Rotate270();
  EXPECT_TRUE(SamePixels(n, NoiseImage(7, 5)));
  EXPECT_EQ(n.OuterColor(), 0x7FFFFFFFu);
  TBitmap32 empty;
  // Flips, rotations and rolls on an empty image leave it empty without failing.
  empty.Rotate90();
  empty.FlipHorz();
  empty.Roll(1, 0, true, 0);
  EXPECT_TRUE(empty.Empty());
}

TEST(Bitmap32, ResetAlphaSetsOnlyTheTopByte) {
  TBitmap32 b = FromRows(2, 1, {0x00123456u, 0x7F000000u});
  b.ResetAlpha();
  // Alpha becomes 0xFF and the low three bytes are left as they were.
  EXPECT_EQ(Pixels(b), (std::vector<TColor32>{0xFF123456u, 0xFF000000u}));
}

}  // namespace
}  // namespace korvel
