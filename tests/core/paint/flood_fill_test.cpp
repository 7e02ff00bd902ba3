/*
 * Tests the flood fill on 24-bit platform bitmaps against a plain breadth-first reference, plus
 * FillImageAt on 32-bit images. SetAt writes three bytes per pixel in blue, green, red order;
 * FromRows stores each letter as the red channel with green 10 and blue 20, so letters next to
 * each other in the alphabet differ by one in red, and ToRows reads red back as the letter. The
 * random test compares whole byte rows after each fill and feeds each result into the next fill,
 * so later fills also start on images that already hold red regions.
 */
#include "core/paint/flood_fill.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/image_util.h"
#include "tests/support/maze.h"

namespace korvel {
namespace {

// Red 255 with green 0 never matches a FromRows colour, whose green is 10, so ToRows can mark
// filled pixels without ambiguity.
constexpr TColor kRed = 0x0000FF;

TColor PixelAt(const TBitmap& b, int x, int y) { return WinColor(b.Pixel32(x, y)); }

void SetAt(TBitmap& b, int x, int y, TColor c) {
  // Pixel x starts 3 × x bytes into its row; only the row start comes from ScanLine, so any row
  // padding is never touched.
  std::uint8_t* p = b.ScanLine(y) + 3 * x;
  p[0] = GetBValue(c);
  p[1] = GetGValue(c);
  p[2] = GetRValue(c);
}

// A 24-bit image from rows of characters, one colour per letter.
TBitmap FromRows(const std::vector<std::string>& rows) {
  TBitmap b(TPixelFormat::pf24bit);
  // The width comes from the first row, so every row is expected to be at least that long.
  b.SetSize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) SetAt(b, x, y, RGB(rows[y][x], 10, 20));
  return b;
}

std::vector<std::string> ToRows(const TBitmap& b, TColor fill, char mark) {
  std::vector<std::string> rows;
  for (int y = 0; y < b.Height(); ++y) {
    std::string row;
    for (int x = 0; x < b.Width(); ++x) {
      const TColor c = PixelAt(b, x, y);
      // A filled pixel becomes the mark; any other pixel becomes its red value as a character.
      row += c == fill ? mark : static_cast<char>(GetRValue(c));
    }
    rows.push_back(row);
  }
  return rows;
}

// Plain breadth-first fill, pixel by pixel, as the reference for the set.
void ReferenceFill(TBitmap& b, int x, int y, TColor fill, TColor ref) {
  const int w = b.Width(), h = b.Height();
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(w) * h, 0);
  std::deque<std::pair<int, int>> queue;
  // A pixel is painted and marked seen before it is queued, so each pixel enters the queue at most
  // once and the loop ends even when the fill colour equals ref.
  auto visit = [&](int cx, int cy) {
    if (cx < 0 || cy < 0 || cx >= w || cy >= h || seen[cy * w + cx]) return;
    if (PixelAt(b, cx, cy) != ref) return;
    seen[cy * w + cx] = 1;
    SetAt(b, cx, cy, fill);
    queue.push_back({cx, cy});
  };
  visit(x, y);
  auto neighbours = [&](int px, int py) {
    visit(px + 1, py);
    visit(px - 1, py);
    visit(px, py + 1);
    visit(px, py - 1);
  };
  // Neighbours of the start are visited even when the start itself did not match ref, so a start
  // of another colour fills outward from its matching neighbours.
  neighbours(x, y);
  while (!queue.empty()) {
    auto [px, py] = queue.front();
    queue.pop_front();
    neighbours(px, py);
  }
}

bool SameBytes(const TBitmap& a, const TBitmap& b) {
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<std::size_t>(a.Stride())) != 0) return false;
  return true;
}

TEST(FloodFill, FillsExactlyTheFourConnectedRegionOnRandomImages) {
  // Few colours make regions of every shape: holes, spirals, thin necks.
  for (std::uint32_t seed = 1; seed <= 12; ++seed) {
    std::mt19937 rng(seed);
    // Sides fall in 20..79 and red values in 0..colours − 1, with two to four colours depending on
    // the seed.
    const int w = 20 + static_cast<int>(rng() % 60), h = 20 + static_cast<int>(rng() % 60);
    const int colours = 2 + static_cast<int>(seed % 3);
    TBitmap image(TPixelFormat::pf24bit);
    image.SetSize(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) SetAt(image, x, y, RGB(static_cast<std::uint8_t>(rng() % colours), 0, 0));
    if (seed % 2 == 0) {
      // Long runs as well: rectangles of one colour over the noise.
      for (int k = 0; k < 25; ++k) {
        const int x0 = static_cast<int>(rng() % w), y0 = static_cast<int>(rng() % h);
        const int x1 = std::min(w, x0 + 1 + static_cast<int>(rng() % 30)), y1 = std::min(h, y0 + 1 + static_cast<int>(rng() % 30));
        const TColor c = RGB(static_cast<std::uint8_t>(rng() % colours), 0, 0);
        for (int y = y0; y < y1; ++y)
          for (int x = x0; x < x1; ++x) SetAt(image, x, y, c);
      }
    }
    for (int k = 0; k < 5; ++k) {
      const int x = static_cast<int>(rng() % w), y = static_cast<int>(rng() % h);
      // The reference colour is read at the start, so every fill begins inside a region; once red
      // regions exist, a start may land on one and fill with its own colour.
      const TColor ref = PixelAt(image, x, y);
      TBitmap expected = image, actual = image;
      ReferenceFill(expected, x, y, kRed, ref);
      FloodFill(actual, x, y, kRed, ref);
      ASSERT_TRUE(SameBytes(actual, expected)) << "seed " << seed << " at " << x << "," << y;
      // Carrying the result forward means the next fills meet red regions next to unfilled ones of
      // other colours.
      image = actual;
    }
  }
}

struct ShapeCase {
  const char* name;
  std::vector<std::string> before;
  int x, y;
  std::vector<std::string> after;  // '*' marks the fill colour
};

// Each case fills from the given start with the start pixel's own colour as ref and compares the
// result, letter by letter, with the expected rows.
TEST(FloodFill, RegionShapes) {
  const std::vector<ShapeCase> cases = {
      {"corner-touching regions stay unfilled",
       {"aab", "aab", "bba", "bba"}, 0, 0,
       {"**b", "**b", "bba", "bba"}},
      {"a lone pixel changes alone",
       {"bbb", "bab", "bbb"}, 1, 1,
       {"bbb", "b*b", "bbb"}},
      {"no wrap from the last column to the next row",
       {"bbba", "abbb", "abbb"}, 3, 0,
       {"bbb*", "abbb", "abbb"}},
      {"filled up to every edge",
       {"aaaa", "abba", "aaaa"}, 0, 2,
       {"****", "*bb*", "****"}},
      {"a difference of one in red bounds the region",
       {"aab", "bab", "aaa"}, 0, 0,
       {"**b", "b*b", "***"}},
      {"a winding corridor",
       {"abaaa", "ababa", "aaaba", "bbbba"}, 0, 0,
       {"*b***", "*b*b*", "***b*", "bbbb*"}},
  };
  for (const ShapeCase& c : cases) {
    TBitmap image = FromRows(c.before);
    const TColor ref = PixelAt(image, c.x, c.y);
    FloodFill(image, c.x, c.y, kRed, ref);
    EXPECT_EQ(ToRows(image, kRed, '*'), c.after) << c.name;
  }
  // 'a' and 'b' differ by one in red only.
  static_assert('b' - 'a' == 1);
}

TEST(FloodFill, ComparesColourChannelsNotAlpha) {
  // Green or blue off by one bounds the region as well.
  TBitmap image = FromRows({"aaa"});
  SetAt(image, 1, 0, RGB('a', 11, 20));
  // Pixel (2, 0) matches the start, but it is reached only through (1, 0), whose green differs by
  // one, so it stays unfilled.
  FloodFill(image, 0, 0, kRed, PixelAt(image, 0, 0));
  EXPECT_EQ(PixelAt(image, 0, 0), kRed);
  EXPECT_EQ(PixelAt(image, 1, 0), RGB('a', 11, 20));
  EXPECT_EQ(PixelAt(image, 2, 0), RGB('a', 10, 20));
}

TEST(FloodFill, AStartOfAnotherColourFillsFromItsMatchingNeighbours) {
  TBitmap image = FromRows({"aba", "bcb", "aba"});
  // The start pixel 'c' itself stays; its four 'b' neighbours are filled, and the corner 'a's are
  // not.
  FloodFill(image, 1, 1, kRed, PixelAt(image, 1, 0));
  EXPECT_EQ(ToRows(image, kRed, '*'), (std::vector<std::string>{"a*a", "*c*", "a*a"}));
}

TEST(FloodFill, FillWithTheRegionsOwnColourChangesNothing) {
  TBitmap image = FromRows({"aab", "bab"});
  const TBitmap before = image;
  // Filling with ref itself must end and leave every byte as it was.
  FloodFill(image, 0, 0, PixelAt(image, 0, 0), PixelAt(image, 0, 0));
  EXPECT_TRUE(SameBytes(image, before));
}

TEST(FloodFill, AStartOutsideTheImagePaintsNothing) {
  TBitmap image = FromRows({"aa", "aa"});
  const TBitmap before = image;
  // x equal to the width and y equal to the height count as outside, just like negative values.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{2, 0}, {0, 2}, {-1, 0}, {0, -1}}) {
    FloodFill(image, x, y, kRed, PixelAt(before, 0, 0));
    EXPECT_TRUE(SameBytes(image, before)) << x << "," << y;
  }
}

TEST(FloodFill, RefusesOtherPixelFormats) {
  TBitmap image(TPixelFormat::pf32bit);
  image.SetSize(2, 2);
  // Only 24-bit images are accepted; a 32-bit image throws std::invalid_argument.
  EXPECT_THROW(FloodFill(image, 0, 0, kRed, 0), std::invalid_argument);
}

TEST(FloodFill, HugeOnePixelMazeFillsCompletely) {
  TBitmap maze = test::MazeImage24(4000, 4000);
  long long corridor = 0;
  for (int y = 0; y < maze.Height(); ++y)
    for (int x = 0; x < maze.Width(); ++x) corridor += maze.ScanLine(y)[3 * x] == 255;
  FloodFill(maze, 0, 0, kRed, clWhite);
  long long red = 0, white = 0;
  for (int y = 0; y < maze.Height(); ++y) {
    for (int x = 0; x < maze.Width(); ++x) {
      const TColor c = PixelAt(maze, x, y);
      red += c == kRed;
      white += c == clWhite;
    }
  }
  // The corridor takes up more than 7 million of the 16 million pixels, and every one of them must
  // turn red with no white left over, so the fill has to reach the whole connected corridor.
  EXPECT_GT(corridor, 7'000'000);
  EXPECT_EQ(red, corridor);
  EXPECT_EQ(white, 0);
}

TEST(FillImageAt, LeavesAlphaZeroEverywhereAndOtherColoursAlone) {
  // The region's own colour as the fill still drops every alpha byte.
  for (TColor fill : {RGB(0xAA, 0xBB, 0xCC), RGB(0x33, 0x66, 0x99)}) {
    // FillRect clips to the image, so at width 3 the region is only columns 1 and 2.
    for (int width : {16, 15, 3}) {  // whole groups of four pixels and leftovers
      TBitmap32 image = test::NoiseImage(width, 12, width);
      image.FillRect(1, 2, 9, 7, 0xFF336699u);
      // Matching compares colour only: a pixel with the region's colour but alpha 0x10 is still
      // filled.
      image.SetPixel(2, 4, 0x10336699u);  // same colour, other alpha: still in the region
      const TBitmap32 before = image;
      FillImageAt(image, 1, 3, fill);
      for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
          const bool inside = x >= 1 && x < 9 && y >= 2 && y < 7;
          // Inside, the fill colour is written with alpha 0; outside, only the alpha byte changes,
          // also to 0.
          const TColor32 want = inside ? (Color32(fill) & 0x00FFFFFFu) : (before.Pixel(x, y) & 0x00FFFFFFu);
          ASSERT_EQ(image.Pixel(x, y), want) << width << ": " << x << "," << y;
        }
      }
    }
  }
}

TEST(FillImageAt, PointOnColumnWOrRowHChangesNothing) {
  const TBitmap32 before = test::NoiseImage(5, 4);
  // A point on column w or row h is outside the image, so nothing changes, alpha included.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{5, 0}, {0, 4}, {5, 4}}) {
    TBitmap32 image = before;
    FillImageAt(image, x, y, kRed);
    EXPECT_TRUE(test::SamePixels(image, before)) << x << "," << y;
  }
}

}  // namespace
}  // namespace korvel
