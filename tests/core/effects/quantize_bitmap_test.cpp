/*
 * Tests QuantizeBitmap, which turns a bitmap into an 8-bit indexed image using a palette chosen by
 * mode (fixed, quantized from the image, or custom) and a dither method. It checks palette entries
 * and indices for each fixed mode and the colour counts asked for per bit depth. It also checks
 * that padding entries are never chosen, that unknown modes, unknown dithers and a missing custom
 * palette give an empty result, that empty images throw, and that tiny images dither safely.
 */
#include "core/effects/quantize_bitmap.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

#include "tests/core/effects/effects_test_util.h"

namespace korvel {
namespace {

using test::Image24;
using test::PixelAt;
using test::Rgb;
using test::Row24;

// Each byte of an 8-bit result row is one pixel's palette index.
int IndexAt(const TBitmap& result, int x, int y) { return result.ScanLine(y)[x]; }

TBitmap RandomImage(int w, int h, unsigned seed) {
  TBitmap image = Image24(w, h);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) test::SetPixelAt(image, x, y, {int(rng() & 0xFF), int(rng() & 0xFF), int(rng() & 0xFF)});
  return image;
}

TEST(QuantizeBitmap, NoneGivesA24BitCopy) {
  TBitmap input = Row24({{1, 2, 3}, {250, 0, 9}});
  input.SetPixelFormat(TPixelFormat::pf32bit);
  // Mode rmNone converts the input itself to 24 bits and returns a copy of it, ignoring the dither
  // and bit count.
  const TBitmap result = QuantizeBitmap(input, rmNone, dmNearest, 16);
  EXPECT_EQ(result.PixelFormat(), TPixelFormat::pf24bit);
  EXPECT_EQ(PixelAt(result, 1, 0), (Rgb{250, 0, 9}));
  EXPECT_EQ(input.PixelFormat(), TPixelFormat::pf24bit);  // converted in place
}

TEST(QuantizeBitmap, FixedPalettesWithNearest) {
  struct Case {
    int mode;
    Rgb in;
    int index;
    TColor32 entry;
  } cases[] = {
      {rmMonochrome, {128, 128, 128}, 1, 0xFFFFFF},
      {rmMonochrome, {127, 127, 127}, 0, 0x000000},
      {rmGrayScale, {255, 0, 0}, 76, 0x4C4C4C},
      {rmNetscape, {47, 48, 255}, 11, 0x0033FF},
      {rmWindowsGray, {100, 100, 100}, 1, 0x808080},
      {rmWindows20, {250, 2, 3}, 13, 0xFF0000},
      {rmWindows256, {51, 102, 153}, 10 + 36 + 12 + 3, 0x336699},
  };
  for (const Case& c : cases) {
    TBitmap input = Row24({c.in});
    const TBitmap result = QuantizeBitmap(input, c.mode, dmNearest, 8);
    ASSERT_EQ(result.PixelFormat(), TPixelFormat::pf8bit) << c.mode;
    // Every fixed mode's palette is padded to 256 entries.
    ASSERT_EQ(result.Palette().size(), 256u);
    EXPECT_EQ(IndexAt(result, 0, 0), c.index) << c.mode;
    EXPECT_EQ(result.Palette()[c.index], c.entry) << c.mode;
  }
}

TEST(QuantizeBitmap, QuantizeOneBitKeepsTwoColours) {
  TBitmap input = Image24(4, 3, {10, 200, 30});
  test::SetPixelAt(input, 1, 1, {250, 5, 5});
  const TBitmap result = QuantizeBitmap(input, rmQuantize, dmFloydSteinberg, 1);
  // The two-colour palette order is not fixed, so the first two entries are compared as a set;
  // these are the image's two colours.
  const std::set<TColor32> table(result.Palette().begin(), result.Palette().begin() + 2);
  EXPECT_EQ(table, (std::set<TColor32>{0x0AC81E, 0xFA0505}));
  EXPECT_EQ(result.Palette()[IndexAt(result, 1, 1)], 0xFA0505u);
  EXPECT_EQ(result.Palette()[IndexAt(result, 3, 2)], 0x0AC81Eu);
}

TEST(QuantizeBitmap, QuantizeThirtyTwoBitsGivesTheAverageColour) {
  TBitmap input = Row24({{0, 0, 0}, {10, 20, 30}, {255, 255, 255}, {1, 2, 3}});
  const TBitmap result = QuantizeBitmap(input, rmQuantize, dmStucki, 32);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(IndexAt(result, x, 0), 0);
  // One colour is the truncated average of the four pixels, and the padding entry after it is
  // zero.
  EXPECT_EQ(result.Palette()[0], 0x424548u);  // (66, 69, 72)
  EXPECT_EQ(result.Palette()[1], 0u);
}

TEST(QuantizeBitmap, MoreThanEightBitsAskFor256Colours) {
  EXPECT_EQ(QuantizeColorCount(1), 2);
  EXPECT_EQ(QuantizeColorCount(4), 16);
  EXPECT_EQ(QuantizeColorCount(8), 256);
  EXPECT_EQ(QuantizeColorCount(15), 256);
  EXPECT_EQ(QuantizeColorCount(16), 256);
  EXPECT_EQ(QuantizeColorCount(24), 256);
  // 32 bits asks for a single colour, while 9 to 24 bits all ask for 256.
  EXPECT_EQ(QuantizeColorCount(32), 1);
  TBitmap input = RandomImage(48, 48, 5);
  const TBitmap result = QuantizeBitmap(input, rmQuantize, dmBurkes, 16);
  ASSERT_EQ(result.Palette().size(), 256u);
  EXPECT_EQ(result.Width(), 48);
}

TEST(QuantizeBitmap, EntriesPastTheExtractedColoursAreNeverChosen) {
  // Three colours asked to fill 256 entries, and one far from all of them.
  TBitmap input = Row24({{0, 0, 0}, {255, 255, 255}, {0, 0, 0}, {128, 128, 128}});
  const TBitmap result = QuantizeBitmap(input, rmQuantize, dmSierra, 8);
  // Grey 128 is far from both black and white, yet it still gets one of the three extracted
  // entries and never a padding entry.
  for (int x = 0; x < 4; ++x) EXPECT_LT(IndexAt(result, x, 0), 3);
  TBitmap windows = RandomImage(8, 8, 1);
  test::SetPixelAt(windows, 0, 0, {0, 0, 0});
  const TBitmap reserved = QuantizeBitmap(windows, rmQuantizeWindows, dmJaJuNI, 8);
  // 64 pixels give at most 64 leaves: entries 74 to 245 hold nothing.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      const int i = IndexAt(reserved, x, y);
      EXPECT_TRUE(i < 74 || i >= 246) << i;
    }
  // The reserved ends come from the system colours, black at 0 and white at 255, while the unused
  // middle entry 200 stays zero.
  EXPECT_EQ(reserved.Palette()[0], 0u);
  EXPECT_EQ(reserved.Palette()[255], 0xFFFFFFu);
  EXPECT_EQ(reserved.Palette()[200], 0u);
}

TEST(QuantizeBitmap, CustomPaletteMode) {
  TBitmap input = Row24({{250, 250, 250}, {3, 0, 0}});
  // Custom mode with no palette passed gives an empty bitmap instead of failing.
  EXPECT_TRUE(QuantizeBitmap(input, rmPalette, dmNearest, 8).Empty());  // no custom palette
  const TColorPalette custom = {{0, 0, 0}, {255, 255, 255}};
  const TBitmap result = QuantizeBitmap(input, rmPalette, dmSteveArche, 8, &custom);
  EXPECT_EQ(IndexAt(result, 0, 0), 1);
  EXPECT_EQ(IndexAt(result, 1, 0), 0);
}

TEST(QuantizeBitmap, EmptyResultsAndInvalidDimensions) {
  TBitmap input = Row24({{1, 2, 3}});
  // Ordered dithering, mode 10 and dither 42 are all refused with an empty result.
  EXPECT_TRUE(QuantizeBitmap(input, rmNetscape, dmOrdered, 8).Empty());
  EXPECT_TRUE(QuantizeBitmap(input, 10, dmNearest, 8).Empty());
  EXPECT_TRUE(QuantizeBitmap(input, rmGrayScale, 42, 8).Empty());
  TBitmap empty(TPixelFormat::pf32bit);
  try {
    // An empty image throws for a palette mode, whereas rmNone on the same image just returns an
    // empty result.
    QuantizeBitmap(empty, rmGrayScale, dmNearest, 8);
    FAIL() << "no error for an empty image";
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "Invalid image dimensions");
  }
  EXPECT_TRUE(QuantizeBitmap(empty, rmNone, dmNearest, 8).Empty());
}

TEST(QuantizeBitmap, EveryDitherAndModeMapsTheWholeImage) {
  const TBitmap source = RandomImage(23, 17, 9);
  // The loops cover every mode from rmWindows20 to rmQuantizeWindows and every dither before
  // dmOrdered.
  for (int mode = rmWindows20; mode <= rmQuantizeWindows; ++mode) {
    for (int dither = dmNearest; dither < dmOrdered; ++dither) {
      TBitmap input = source;
      const TBitmap result = QuantizeBitmap(input, mode, dither, 4);
      ASSERT_EQ(result.Width(), 23);
      ASSERT_EQ(result.Height(), 17);
      // Every index names a colour the palette holds (mode 7 at 4 bits: 16).
      const int limit = mode == rmQuantize ? 16 : mode == rmWindowsGray ? 4 : mode == rmMonochrome ? 2 : 256;
      for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 23; ++x) ASSERT_LT(IndexAt(result, x, y), limit) << mode << " " << dither;
    }
  }
}

TEST(QuantizeBitmap, EveryDitherOnOnePixelWideAndHighImages) {
  for (const auto& [w, h] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}, std::pair{2, 3}}) {
    for (int dither = dmNearest; dither < dmOrdered; ++dither) {
      TBitmap input = Image24(w, h, {200, 200, 200});
      // 200 is at least 128, so with no carried error the first pixel is white under monochrome.
      const TBitmap result = QuantizeBitmap(input, rmMonochrome, dither, 8);
      ASSERT_EQ(result.Width(), w);
      // The first pixel is asked before any error exists: plain white.
      EXPECT_EQ(IndexAt(result, 0, 0), 1) << w << " x " << h << " dither " << dither;
    }
  }
}

}  // namespace
}  // namespace korvel
