/*
 * Drives each ditherer through its row protocol: InRow while the row has pixels left, Column for
 * the x being visited, Dither for the chosen index, and NextLine after each row. A threshold
 * lookup records every colour it is asked for, so the tests can see how much error was carried to
 * each pixel, the serpentine visiting order, and whether diffusion keeps a flat grey's average
 * brightness.
 */
#include "core/effects/ditherers.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvel {
namespace {

// Black below 128, white from 128; records the red value of every request.
struct ThresholdLookup {
  std::vector<int> Asked;
  int ColorCount() const { return 2; }
  TLookupResult Lookup(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    // Asked keeps the requests in visiting order, so each entry shows the pixel's grey plus
    // whatever error reached it.
    Asked.push_back(r);
    return r >= 128 ? TLookupResult{1, 255, 255, 255} : TLookupResult{0, 0, 0, 0};
  }
};

// Runs a flat grey image of w x h through the ditherer; returns the indices
// by position and the visiting order of the columns.
template <class Ditherer>
std::vector<int> DitherFlatGrey(Ditherer& d, int w, int h, int grey, std::vector<int>* order = nullptr) {
  std::vector<int> out(static_cast<std::size_t>(w) * h, -1);
  for (int y = 0; y < h; ++y) {
    while (d.InRow()) {
      // Rows alternate direction, so the caller must store each result at the column the ditherer
      // reports, not at a running x.
      const int x = d.Column();
      if (order) order->push_back(x);
      const auto g = static_cast<std::uint8_t>(grey);
      out[static_cast<std::size_t>(y) * w + x] = d.Dither(g, g, g);
    }
    d.NextLine();
  }
  return out;
}

TEST(Ditherers, NearestVisitsRowsInSerpentineOrder) {
  ThresholdLookup lookup;
  TDitherEngine<ThresholdLookup> d(lookup, 3);
  std::vector<int> order;
  const std::vector<int> out = DitherFlatGrey(d, 3, 3, 200, &order);
  // Row 0 runs left to right, row 1 right to left, and row 2 left to right again.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 2, 1, 0, 0, 1, 2}));
  EXPECT_EQ(lookup.Asked, std::vector<int>(9, 200));  // no error carried
  EXPECT_EQ(out, std::vector<int>(9, 1));
}

TEST(Ditherers, FloydSteinbergCarriesSixteenthsAlongTheSerpentine) {
  ThresholdLookup lookup;
  TFloydSteinbergDitherer<ThresholdLookup> d(lookup, 3);
  const std::vector<int> out = DitherFlatGrey(d, 3, 2, 100);
  // Worked by hand from the error rules: 100 + (700 + 8) / 16 = 144, ...
  EXPECT_EQ(lookup.Asked, (std::vector<int>{100, 144, 52, 100, 153, 38}));
  // Only 144 and 153 reach 128, so only the middle pixel of each row turns white.
  EXPECT_EQ(out, (std::vector<int>{0, 1, 0, 0, 1, 0}));
}

TEST(Ditherers, StuckiSpreadsOverThreeRowsInTheScanDirection) {
  ThresholdLookup lookup;
  TStuckiDitherer<ThresholdLookup> d(lookup, 3);
  DitherFlatGrey(d, 3, 2, 100);
  // Row 0: 100, 100 + (800 + 21) / 42, 100 + (1352 + 21) / 42; row 1 runs
  // right to left from the second error row.
  EXPECT_EQ(lookup.Asked, (std::vector<int>{100, 119, 132, 94, 138, 111}));
}

template <class Ditherer>
double WhiteShareOfFlatGrey(int grey) {
  ThresholdLookup lookup;
  Ditherer d(lookup, 64);
  const std::vector<int> out = DitherFlatGrey(d, 64, 64, grey);
  int white = 0;
  for (int v : out) white += v;
  // Returns the fraction of white pixels in a 64 x 64 result, since index 1 is white.
  return static_cast<double>(white) / out.size();
}

TEST(Ditherers, EveryDiffuserKeepsTheAverageOfAFlatGrey) {
  const double expected = 100.0 / 255.0;
  const double shares[] = {
      WhiteShareOfFlatGrey<TFloydSteinbergDitherer<ThresholdLookup>>(100),
      WhiteShareOfFlatGrey<TStuckiDitherer<ThresholdLookup>>(100),
      WhiteShareOfFlatGrey<TSierraDitherer<ThresholdLookup>>(100),
      WhiteShareOfFlatGrey<TJaJuNiDitherer<ThresholdLookup>>(100),
      WhiteShareOfFlatGrey<TSteveArcheDitherer<ThresholdLookup>>(100),
      WhiteShareOfFlatGrey<TBurkesDitherer<ThresholdLookup>>(100),
  };
  // 100 / 255 is about 0.392, and each diffuser must come within 0.03 of it.
  for (double s : shares) EXPECT_NEAR(s, expected, 0.03);
  // Without carried error, grey 100 is below 128 at every pixel, so nothing turns white.
  EXPECT_EQ(WhiteShareOfFlatGrey<TDitherEngine<ThresholdLookup>>(100), 0.0);
}

TEST(Ditherers, AColourInThePaletteLeavesNoError) {
  TFastColorLookup lookup({{0, 0, 0}, {10, 200, 30}, {255, 255, 255}});
  TFloydSteinbergDitherer<TFastColorLookup> d(lookup, 5);
  for (int y = 0; y < 4; ++y) {
    while (d.InRow()) EXPECT_EQ(d.Dither(10, 200, 30), 1);
    d.NextLine();
  }
}

}  // namespace
}  // namespace korvel
