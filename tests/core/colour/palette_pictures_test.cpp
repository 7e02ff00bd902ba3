/*
 * Checks the eight palette pictures. It tests their sizes and alpha, the black grid of the four
 * cell charts, and chosen cells of the web, Visbone, OpChart and Plasma charts. It also samples
 * points of the smooth Gamma, Web Cube, visible-light and Maxwell triangle pictures. The cell
 * charts are 16 cells wide, each cell 10 by 10 pixels, with one-pixel black lines between them;
 * CellValue relies on that layout to find a cell and to check that the cell is flat.
 * PalettePicture(index) is the shared entry point, and the named picture functions are called
 * directly for the content checks.
 */
#include "core/colour/palette_pictures.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

#include "core/colour/grid_palettes.h"
#include "core/colour/palette_tables.h"
#include "core/colour/smooth_palettes.h"

namespace korvel {
namespace {

// Every pixel of a grid cell must hold the same value; returns it.
TColor32 CellValue(const TBitmap32& picture, int cell) {
  // Cell n sits in column n % 16 and row n / 16, on an 11-pixel pitch, and the +1 steps past the
  // grid line. For example, cell 17 starts at (12, 12) and covers 10 by 10 pixels.
  const int left = (cell % 16) * 11 + 1, top = (cell / 16) * 11 + 1;
  const TColor32 value = picture.Pixel(left, top);
  for (int y = top; y < top + 10; ++y)
    for (int x = left; x < left + 10; ++x) EXPECT_EQ(picture.Pixel(x, y), value) << "cell " << cell << " at " << x << "," << y;
  return value;
}

TEST(PalettePictures, SizesAndAlphaOfEveryPicture) {
  struct Case {
    int width, height;
    std::uint8_t alpha;
  };
  // The four charts 177 pixels wide carry alpha 0, and the smooth pictures carry alpha 255.
  const Case cases[] = {{45, 96, 255},  {177, 177, 0},   {177, 155, 0}, {319, 376, 255},
                        {140, 140, 255}, {150, 135, 255}, {177, 177, 0}, {177, 177, 0}};
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(kPaletteCaptions[i]);
    const TBitmap32 p = PalettePicture(i);
    ASSERT_EQ(p.Width(), cases[i].width);
    ASSERT_EQ(p.Height(), cases[i].height);
    int wrongAlpha = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x) wrongAlpha += AlphaComponent(p.Pixel(x, y)) != cases[i].alpha;
    EXPECT_EQ(wrongAlpha, 0);
  }
}

TEST(PalettePictures, NoSelectionShowsGammaAndOtherIndexesAreRefused) {
  // Index -1, meaning nothing is selected, gives the Gamma picture; one pixel near its middle is
  // compared.
  const TBitmap32 none = PalettePicture(-1), gamma = PalettePicture(0);
  ASSERT_EQ(none.Width(), gamma.Width());
  EXPECT_EQ(none.Pixel(22, 49), gamma.Pixel(22, 49));
  EXPECT_THROW(PalettePicture(8), std::out_of_range);
  EXPECT_THROW(PalettePicture(-2), std::out_of_range);
}

TEST(PalettePictures, GridLinesAreBlackAtEveryMultipleOfEleven) {
  for (int index : {1, 2, 6, 7}) {
    SCOPED_TRACE(kPaletteCaptions[index]);
    const TBitmap32 p = PalettePicture(index);
    int notBlack = 0, lines = 0;
    for (int y = 0; y < p.Height(); ++y)
      for (int x = 0; x < p.Width(); ++x)
        if (x % 11 == 0 || y % 11 == 0) {
          ++lines;
          // A grid pixel must be 0 as a whole, so its alpha is 0 as well.
          notBlack += p.Pixel(x, y) != 0;
        }
    EXPECT_EQ(notBlack, 0);
    // Requiring some lines keeps a degenerate picture from passing the loop with nothing checked.
    EXPECT_GT(lines, 0);
  }
}

TEST(PalettePictures, WebCells) {
  const TBitmap32 web = WebPicture();
  // Web cells run down from white. Blue steps with every cell (cell 1 is FFFFCC), green every 6
  // cells and red every 36, so cell 43 = 36 + 6 + 1 is CCCCCC and cell 215 is black.
  const std::map<int, TColor32> expected = {{0, 0xFFFFFF}, {1, 0xFFFFCC}, {5, 0xFFFF00}, {6, 0xFFCCFF},
                                            {36, 0xCCFFFF}, {43, 0xCCCCCC}, {215, 0x000000}};
  for (const auto& [cell, rgb] : expected) EXPECT_EQ(CellValue(web, cell), rgb) << "cell " << cell;
  // The 216 web colours fill 13.5 rows of 16, so the last eight cells of the fourteenth row stay
  // fully 0.
  for (int cell = 216; cell < 224; ++cell) EXPECT_EQ(CellValue(web, cell), 0u) << "cell " << cell;
}

TEST(PalettePictures, VisboneRowAndItsWebSafeColours) {
  const TBitmap32 vis = VisbonePicture();
  const TColor32 row9[16] = {0x003300, 0x00CC33, 0x006633, 0x339966, 0x66CC99, 0x99FFCC, 0xCCFFFF, 0x3399FF,
                             0x99CCFF, 0xCCCCFF, 0xCC99FF, 0x9966CC, 0x663399, 0x330066, 0x9900CC, 0xCC00CC};
  for (int i = 0; i < 16; ++i) EXPECT_EQ(CellValue(vis, 9 * 16 + i), row9[i]) << "column " << i;

  // Every web-safe colour is there: the light greys four times, the rest once.
  std::map<TColor32, int> counts;
  for (int cell = 0; cell < 256; ++cell) ++counts[CellValue(vis, cell)];
  const std::uint32_t steps[] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
  for (std::uint32_t r : steps)
    for (std::uint32_t g : steps)
      for (std::uint32_t b : steps) {
        const TColor32 c = (r << 16) | (g << 8) | b;
        // Black is not counted colour by colour. The 210 other colours once and the five greys
        // four times fill 230 cells, and the size check below leaves room for just one more value
        // in the remaining 26 cells.
        if (c == 0) continue;
        const bool grey = r == g && g == b;
        EXPECT_EQ(counts[c], grey ? 4 : 1) << std::hex << c;
      }
  EXPECT_EQ(counts.size(), 216u);
}

TEST(PalettePictures, OpChartCells) {
  const TBitmap32 op = OpChartPicture();
  EXPECT_EQ(CellValue(op, 0), 0x000000u);
  EXPECT_EQ(CellValue(op, 8), 0xACD4B4u);
  EXPECT_EQ(CellValue(op, 22), 0xF85818u);
  EXPECT_EQ(CellValue(op, 158), 0xF0ACE0u);
  EXPECT_EQ(CellValue(op, 255), 0xB0D4B4u);
  // Each OpChart entry has the two low bits of every channel clear, so every component is a
  // multiple of 4.
  for (std::uint32_t c : kOpChartCells) EXPECT_EQ(c & 0x030303u, 0u) << std::hex << c;
}

TEST(PalettePictures, PlasmaCornersEdgesAndQuantisation) {
  const TBitmap32 plasma = PlasmaPicture();
  EXPECT_EQ(CellValue(plasma, 0), 0xF0F000u);
  EXPECT_EQ(CellValue(plasma, 15), 0xF00000u);
  EXPECT_EQ(CellValue(plasma, 240), 0x0000F0u);
  EXPECT_EQ(CellValue(plasma, 255), 0x00F000u);
  for (int k = 0; k < 16; ++k) {
    // Row 0 keeps red at F0h while green falls by 10h per column. Column 0 keeps red equal to
    // green as both fall, while blue rises.
    const std::uint32_t down = static_cast<std::uint32_t>(0xF0 - 0x10 * k), up = static_cast<std::uint32_t>(0x10 * k);
    EXPECT_EQ(CellValue(plasma, k), 0xF00000u | (down << 8)) << "row 0, column " << k;
    EXPECT_EQ(CellValue(plasma, 16 * k), (down << 16) | (down << 8) | up) << "column 0, row " << k;
  }
  for (int cell = 0; cell < 256; ++cell) {
    const TColor32 c = CellValue(plasma, cell);
    // Red depends only on the row: it is F0h less 10h per row, so cell 37, in row 2, has red D0h.
    EXPECT_EQ(RedComponent(c), 0xF0 - 0x10 * (cell / 16)) << "cell " << cell;
    EXPECT_EQ(c & 0x030303u, 0u) << "cell " << cell;
  }
  // The middle of the chart is an even mix.
  EXPECT_EQ(GreenComponent(CellValue(plasma, 7 * 16 + 7)), 0x78);
}

TEST(PalettePictures, GammaRowsWalkTheHueCircle) {
  const TBitmap32 g = GammaPicture();
  struct Row {
    int row;
    TColor32 fullHue;  // column 22, alpha 255
  };
  // These are the red, green, cyan and blue rows. Each row starts black at column 0 and ends white
  // at column 44, and column 22 holds the hue at a peak of FAh, within 12 levels.
  for (const Row& r : {Row{0, 0xFFFA0000}, Row{33, 0xFF00FA00}, Row{49, 0xFF00FAFA}, Row{65, 0xFF0000FA}}) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(g.Pixel(0, r.row), 0xFF000000u);
    EXPECT_NEAR(RedComponent(g.Pixel(22, r.row)), RedComponent(r.fullHue), 12);
    EXPECT_NEAR(GreenComponent(g.Pixel(22, r.row)), GreenComponent(r.fullHue), 12);
    EXPECT_NEAR(BlueComponent(g.Pixel(22, r.row)), BlueComponent(r.fullHue), 12);
    EXPECT_EQ(g.Pixel(44, r.row), 0xFFFFFFFFu);
  }
  // Yellow, magenta and the red-magenta at the bottom.
  EXPECT_GT(GreenComponent(g.Pixel(22, 16)), 235);
  EXPECT_GT(BlueComponent(g.Pixel(22, 82)), 235);
  EXPECT_GT(RedComponent(g.Pixel(22, 82)), 235);
  // The bottom row's red reaches the same peak of 250 as row 0, with some blue mixed in.
  EXPECT_EQ(RedComponent(g.Pixel(22, 95)), 250);
  EXPECT_GT(BlueComponent(g.Pixel(22, 95)), 20);
  EXPECT_LT(BlueComponent(g.Pixel(22, 95)), 80);
  // From black the hue's component rises by about 11.4 per column.
  EXPECT_NEAR(RedComponent(g.Pixel(11, 0)), 125, 2);
}

TEST(PalettePictures, WebCubeCornersFacesAndBackground) {
  const TBitmap32 cube = WebCubePicture();
  auto rgb = [&](int x, int y) { return cube.Pixel(x, y) & 0xFFFFFFu; };
  // FDFDFD is the background outside the hexagon; these points lie just beyond its corners and its
  // top and bottom tips, and the centre below is white.
  EXPECT_EQ(rgb(0, 0), 0xFDFDFDu);
  EXPECT_EQ(rgb(2, 190), 0xFDFDFDu);
  EXPECT_EQ(rgb(316, 190), 0xFDFDFDu);
  EXPECT_EQ(rgb(159, 5), 0xFDFDFDu);
  EXPECT_EQ(rgb(159, 374), 0xFDFDFDu);
  EXPECT_EQ(rgb(159, 190), 0xFFFFFFu);
  EXPECT_EQ(rgb(159, 14), 0x0000FFu);   // blue at the top
  EXPECT_EQ(rgb(310, 104), 0xFF00FFu);  // magenta
  EXPECT_EQ(rgb(310, 278), 0xFF0000u);  // red
  EXPECT_EQ(rgb(159, 368), 0xFFFF00u);  // yellow at the bottom
  EXPECT_EQ(rgb(6, 278), 0x00FF00u);    // green
  EXPECT_EQ(rgb(6, 104), 0x00FFFFu);    // cyan
  // The hexagon reaches x 3 to 314 and y 12 to 370.
  EXPECT_NE(rgb(3, 190), 0xFDFDFDu);
  EXPECT_NE(rgb(314, 190), 0xFDFDFDu);
  EXPECT_NE(rgb(159, 12), 0xFDFDFDu);
  EXPECT_NE(rgb(159, 370), 0xFDFDFDu);
  // Every component steps by 11h and one of them is FF.
  for (int y = 0; y < cube.Height(); ++y)
    for (int x = 0; x < cube.Width(); ++x) {
      const TColor32 c = rgb(x, y);
      // The background is skipped because FDh is not a multiple of 11h.
      if (c == 0xFDFDFDu) continue;
      // The sum of the remainders is 0 only if every component is a multiple of 11h; for example,
      // CCh is 12 × 11h.
      ASSERT_EQ(RedComponent(c) % 0x11 + GreenComponent(c) % 0x11 + BlueComponent(c) % 0x11, 0) << x << "," << y;
      ASSERT_TRUE(RedComponent(c) == 0xFF || GreenComponent(c) == 0xFF || BlueComponent(c) == 0xFF) << x << "," << y;
    }
}

TEST(PalettePictures, VisibleLightStops) {
  const TBitmap32 v = VisibleLightPicture();
  // The stops are exact values on row 0. Columns 93 to 111 are all full red. The next check
  // requires the bottom row to match, so each column is a single colour.
  const std::map<int, TColor32> stops = {{0, 0x630064},  {8, 0x8200C0},  {14, 0x6700FD}, {21, 0x0106FE},
                                         {38, 0x00FBFD}, {45, 0x00FD12}, {70, 0xFDFB00}, {93, 0xFD0000},
                                         {100, 0xFD0000}, {111, 0xFD0000}, {139, 0x640000}};
  for (const auto& [x, c] : stops) {
    EXPECT_EQ(v.Pixel(x, 0), 0xFF000000u | c) << "column " << x;
    EXPECT_EQ(v.Pixel(x, 139), v.Pixel(x, 0)) << "column " << x;
  }
  // Halfway between cyan and green.
  EXPECT_NEAR(BlueComponent(v.Pixel(41, 70)), (0xFD * 4 + 0x12 * 3) / 7, 1);
}

TEST(PalettePictures, MaxwellTriangleCornersMidpointsAndCentre) {
  const TBitmap32 m = MaxwellTrianglePicture();
  auto rgb = [&](int x, int y) { return m.Pixel(x, y) & 0xFFFFFFu; };
  // The green apex is at the top, blue at bottom left and red at bottom right, with magenta midway
  // along the base.
  EXPECT_EQ(rgb(74, 5), 0x00FF00u);
  EXPECT_EQ(rgb(0, 134), 0x0000FFu);
  EXPECT_EQ(rgb(148, 134), 0xFF0000u);
  EXPECT_EQ(rgb(74, 134), 0xFF00FFu);
  // Near the middle of the left side: cyan; of the right side: yellow.
  EXPECT_LT(RedComponent(m.Pixel(38, 70)), 20);
  EXPECT_GT(GreenComponent(m.Pixel(38, 70)), 240);
  EXPECT_GT(BlueComponent(m.Pixel(38, 70)), 240);
  EXPECT_GT(RedComponent(m.Pixel(110, 70)), 240);
  EXPECT_GT(GreenComponent(m.Pixel(110, 70)), 240);
  EXPECT_LT(BlueComponent(m.Pixel(110, 70)), 20);
  // The centroid is white, and points outside the triangle are 0.
  EXPECT_EQ(rgb(74, 91), 0xFFFFFFu);  // the centroid
  EXPECT_EQ(rgb(0, 0), 0u);
  EXPECT_EQ(rgb(149, 134), 0u);
  EXPECT_EQ(rgb(74, 4), 0u);
}

}  // namespace
}  // namespace korvel
