/*
 * Tests palette lookups. TFastColorLookup picks the used entry nearest by city-block distance,
 * with the earliest entry winning ties, and remembers its answer per cell, so later colours in the
 * same cell reuse it. The fixed web, grey and monochrome lookups are checked, along with the
 * palette builders and ColorTable, which packs a palette into a 256-slot table.
 */
#include "core/effects/color_lookup.h"

#include <gtest/gtest.h>

namespace korvel {
namespace {

TEST(FastColorLookup, NearestByCityBlockDistanceFirstOfEqualsWins) {
  TFastColorLookup lookup({{0, 0, 0}, {128, 128, 128}, {192, 192, 192}, {255, 255, 255}});
  const TLookupResult r = lookup.Lookup(100, 100, 100);  // distances 300, 84, 276, 465
  // Entry 1 has the smallest city-block distance of the four, so it wins, and the result also
  // carries that entry's colour.
  EXPECT_EQ(r.Index, 1);
  EXPECT_EQ(r.Red, 128);
  TFastColorLookup tie({{0, 0, 0}, {16, 16, 16}});
  EXPECT_EQ(tie.Lookup(8, 8, 8).Index, 0);  // 24 either way
}

TEST(FastColorLookup, ColoursOfOneCellShareTheFirstAnswer) {
  const TColorPalette palette = {{0, 0, 0}, {16, 16, 16}};
  // Two lookups built from the same palette start with nothing remembered, so only the order of
  // the questions differs between them.
  TFastColorLookup a(palette), b(palette);
  // (15, 15, 15) is nearer entry 1 and asks first, so (8, 8, 8) gets 1 too.
  EXPECT_EQ(a.Lookup(15, 15, 15).Index, 1);
  EXPECT_EQ(a.Lookup(8, 8, 8).Index, 1);
  // The other order gives 0 for both.
  EXPECT_EQ(b.Lookup(8, 8, 8).Index, 0);
  EXPECT_EQ(b.Lookup(15, 15, 15).Index, 0);
}

TEST(FastColorLookup, FillsEachCellWithItsFirstEntryFirst) {
  TFastColorLookup lookup({{0, 0, 0}, {7, 7, 7}});
  // (7, 7, 7) matches entry 1 exactly yet gets index 0, so the answer comes from how the cell was
  // filled, not from this colour's own distances.
  EXPECT_EQ(lookup.Lookup(7, 7, 7).Index, 0);
  EXPECT_EQ(lookup.ColorCount(), 2);
}

TEST(FastColorLookup, UnusedEntriesAreNeverChosen) {
  // Entries whose fourth field is false do not count toward ColorCount, and (0, 0, 0) lands on
  // entry 1 even though unused entry 0 matches it exactly.
  TFastColorLookup lookup({{0, 0, 0, false}, {255, 255, 255}, {1, 1, 1, false}});
  EXPECT_EQ(lookup.ColorCount(), 1);
  EXPECT_EQ(lookup.Lookup(0, 0, 0).Index, 1);
  TFastColorLookup empty(TColorPalette{});
  EXPECT_EQ(empty.ColorCount(), 0);
  // With no used entries the lookup still answers index 0 rather than failing.
  EXPECT_EQ(empty.Lookup(9, 9, 9).Index, 0);
}

TEST(FixedLookups, NetscapeGreyAndMonochrome) {
  const TLookupResult web = TNetscapeColorLookup{}.Lookup(47, 48, 255);
  // Blue 255 is the top step (5) and green 48 is step 1, so the cube index is 0 * 36 + 1 * 6 + 5 =
  // 11, coloured (0, 51, 255).
  EXPECT_EQ(web.Index, 11);
  EXPECT_EQ((std::array{web.Red, web.Green, web.Blue}), (std::array<std::uint8_t, 3>{0, 51, 255}));
  // Red 252 lands on step 5 while green 251 lands on step 4, so a step boundary lies between those
  // two values.
  EXPECT_EQ(TNetscapeColorLookup{}.Lookup(252, 251, 0).Index, 5 * 36 + 4 * 6);
  // Pure red gives grey 76 of 255, so red counts for well under a third of the brightness.
  EXPECT_EQ(TGrayScaleLookup{}.Lookup(255, 0, 0).Index, 76);
  EXPECT_EQ(TGrayScaleLookup{}.Lookup(255, 255, 255).Index, 255);
  // Monochrome switches to white from 128 on, as the pair of cases shows.
  EXPECT_EQ(TMonochromeLookup{}.Lookup(128, 128, 128).Index, 1);
  EXPECT_EQ(TMonochromeLookup{}.Lookup(127, 127, 127).Index, 0);
}

TEST(Palettes, FixedPalettes) {
  const TColorPalette web = MakeWebPalette();
  ASSERT_EQ(web.size(), 216u);
  EXPECT_EQ(web[11], (TPaletteEntry{0, 51, 255}));
  EXPECT_EQ(web[215], (TPaletteEntry{255, 255, 255}));
  EXPECT_EQ(MakeGrayPalette()[77], (TPaletteEntry{77, 77, 77}));
  EXPECT_EQ(MakeFourGrayPalette(), (TColorPalette{{0, 0, 0}, {128, 128, 128}, {192, 192, 192}, {255, 255, 255}}));
  EXPECT_EQ(MakeBlackWhitePalette(), (TColorPalette{{0, 0, 0}, {255, 255, 255}}));
}

TEST(Palettes, ColorTableHas256EntriesWithGapsZero) {
  // The unused middle entry and every slot past the palette's end become 0, and each used entry
  // packs as 0xRRGGBB.
  const std::vector<TColor32> table = ColorTable({{1, 2, 3}, {9, 9, 9, false}, {255, 0, 128}});
  ASSERT_EQ(table.size(), 256u);
  EXPECT_EQ(table[0], 0x010203u);
  EXPECT_EQ(table[1], 0u);
  EXPECT_EQ(table[2], 0xFF0080u);
  EXPECT_EQ(table[3], 0u);
}

}  // namespace
}  // namespace korvel
