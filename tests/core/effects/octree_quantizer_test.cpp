/*
 * Tests the octree quantizer and MakeOptimizedPalette. Leaves come out depth first in child order,
 * the leaf count stays within the limit after every added colour, and a merged leaf averages its
 * colours with truncation even over millions of pixels. MakeOptimizedPalette returns only the
 * extracted colours, or with the reserve puts ten system colours at each end, the image's colours
 * from index 10 and unused entries between.
 */
#include "core/effects/octree_quantizer.h"

#include <gtest/gtest.h>

#include <random>

#include "core/platform/system_palettes.h"
#include "tests/core/effects/effects_test_util.h"

namespace korvel {
namespace {

using test::Image24;
using test::Row24;

TEST(ColorQuantizer, LeavesComeOutDepthFirstInChildOrder) {
  TColorQuantizer q(8);
  q.AddColor(255, 0, 0);  // child 4 at every level
  q.AddColor(0, 0, 255);  // child 1
  q.AddColor(255, 0, 0);
  EXPECT_EQ(q.LeafCount(), 2);
  // Blue comes first although red was added first, because its child index is lower, and the
  // repeated red adds no new leaf.
  EXPECT_EQ(q.Palette(), (TColorPalette{{0, 0, 255}, {255, 0, 0}}));
}

TEST(ColorQuantizer, NeverHoldsMoreLeavesThanAllowed) {
  TColorQuantizer q(16);
  std::mt19937 rng(7);
  for (int i = 0; i < 5000; ++i) {
    q.AddColor(rng() & 0xFF, rng() & 0xFF, rng() & 0xFF);
    // The limit is checked after every single colour, not only at the end.
    ASSERT_LE(q.LeafCount(), 16);
  }
  EXPECT_EQ(static_cast<int>(q.Palette().size()), q.LeafCount());
}

TEST(ColorQuantizer, OneColourIsTheTruncatedAverage) {
  TColorQuantizer q(1);
  q.AddImage(Row24({{0, 0, 0}, {10, 20, 30}, {255, 255, 255}, {1, 2, 3}}));
  EXPECT_EQ(q.Palette(), (TColorPalette{{66, 69, 72}}));  // 266 / 4, 277 / 4, 289 / 4
}

TEST(ColorQuantizer, SumsHoldTheWholeOfALargeImage) {
  // 9 million white pixels sum to more than 32 bits can hold.
  TColorQuantizer q(1);
  // Each channel sums to 9,000,000 x 255 = 2,295,000,000, past the largest signed 32-bit value.
  for (int i = 0; i < 9'000'000; ++i) q.AddColor(255, 255, 255);
  EXPECT_EQ(q.Palette(), (TColorPalette{{255, 255, 255}}));
}

TEST(MakeOptimizedPalette, WithoutReserveOnlyTheExtractedColours) {
  const TBitmap image = Row24({{10, 10, 10}, {200, 0, 0}, {10, 10, 10}});
  // The palette follows leaf order, and a repeated colour appears once.
  EXPECT_EQ(MakeOptimizedPalette(image, 2, 8, false), (TColorPalette{{10, 10, 10}, {200, 0, 0}}));
  // Fewer colours than asked for: no undefined entries follow.
  EXPECT_EQ(MakeOptimizedPalette(image, 256, 8, false).size(), 2u);
}

TEST(MakeOptimizedPalette, ReserveKeepsTheSystemColoursAtBothEnds) {
  const TBitmap image = Row24({{10, 10, 10}, {200, 0, 0}});
  // With the reserve the palette is padded to 256 entries whatever the image holds.
  const TColorPalette p = MakeOptimizedPalette(image, 256, 8, true);
  ASSERT_EQ(p.size(), 256u);
  const auto& system = DefaultPalette20();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(p[i], (TPaletteEntry{GetRValue(system[i]), GetGValue(system[i]), GetBValue(system[i])}));
    const TColor last = system[10 + i];
    EXPECT_EQ(p[246 + i], (TPaletteEntry{GetRValue(last), GetGValue(last), GetBValue(last)}));
  }
  EXPECT_EQ(p[10], (TPaletteEntry{10, 10, 10}));
  EXPECT_EQ(p[11], (TPaletteEntry{200, 0, 0}));
  // Slots after the image's two colours up to the last ten are marked unused.
  for (int i = 12; i < 246; ++i) EXPECT_FALSE(p[i].Used) << i;
}

TEST(MakeOptimizedPalette, ReserveLeaves236ForTheImage) {
  TBitmap image = Image24(64, 64);
  std::mt19937 rng(3);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) test::SetPixelAt(image, x, y, {int(rng() & 0xFF), int(rng() & 0xFF), int(rng() & 0xFF)});
  const TColorPalette p = MakeOptimizedPalette(image, 256, 8, true);
  ASSERT_EQ(p.size(), 256u);
  int used = 0;
  for (int i = 10; i < 246; ++i) used += p[i].Used;
  EXPECT_GT(used, 100);
  // 4096 random colours cannot all fit, so the image may use at most the 236 slots between the
  // system colours.
  EXPECT_LE(used, 236);
}

}  // namespace
}  // namespace korvel
