/*
 * Tests pixel-format conversion of the platform TBitmap: going from 32 to 24 bits drops alpha and
 * keeps blue, green, red byte order, going back gives alpha 0, and 8 bits maps each pixel to the
 * index of the nearest palette entry.
 */
#include "core/platform/bitmap.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>

namespace korvel {
namespace {

TEST(PlatformBitmap, FormatConversionsFollowTheAlphaRules) {
  TBitmap b(TPixelFormat::pf32bit);
  b.SetSize(2, 1);
  const TColor32 px[2] = {0x80102030u, 0xFFFFFFFFu};
  std::memcpy(b.ScanLine(0), px, 8);
  b.SetPixelFormat(TPixelFormat::pf24bit);  // alpha dropped
  EXPECT_EQ(b.ScanLine(0)[0], 0x30);
  EXPECT_EQ(b.ScanLine(0)[1], 0x20);
  EXPECT_EQ(b.ScanLine(0)[2], 0x10);
  b.SetPixelFormat(TPixelFormat::pf32bit);  // back with alpha 0
  EXPECT_EQ(b.Pixel32(0, 0), 0x00102030u);
  EXPECT_EQ(b.Pixel32(1, 0), 0x00FFFFFFu);
}

TEST(PlatformBitmap, EightBitsMapToTheNearestPaletteEntry) {
  TBitmap b(TPixelFormat::pf24bit);
  b.SetSize(3, 1);
  // Converting to 8 bits with no palette throws std::logic_error.
  EXPECT_THROW(b.SetPixelFormat(TPixelFormat::pf8bit), std::logic_error);
  std::uint8_t* row = b.ScanLine(0);
  row[0] = row[1] = row[2] = 250;  // near white
  // Byte 5 is the red byte of pixel 1, since bytes 3..5 hold its blue, green and red; pixel 2
  // stays black and maps to index 0.
  row[5] = 200;                     // reddish
  b.Palette() = {0x000000u, 0xFFFFFFu, 0xFF0000u};
  b.SetPixelFormat(TPixelFormat::pf8bit);
  EXPECT_EQ(b.ScanLine(0)[0], 1);
  EXPECT_EQ(b.ScanLine(0)[1], 2);
  EXPECT_EQ(b.ScanLine(0)[2], 0);
  // An 8-bit pixel reads back as its palette colour with alpha 0.
  EXPECT_EQ(b.Pixel32(1, 0), 0x00FF0000u);
}

}  // namespace
}  // namespace korvel
