/*
 * Tests the Targa reader and writer with small files built from header fields. The reader is
 * covered across uncompressed, colour-mapped, grey and run-length types, including row order,
 * 16-bit colour, colour maps and truncated data. Each refusal must leave the previously loaded
 * image untouched. The writer is checked byte for byte, and sample fixtures are compared with PNG
 * references that are loaded through the PNG code.
 */
#include "core/formats/tga.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/formats/png.h"
#include "tests/core/formats/test_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;
using test::ErrorOf;
using test::Put16;
using test::Put8;
using ::testing::HasSubstr;

// The defaults describe an uncompressed true-colour image (type 2), 2 by 1 pixels at 24 bits. Only
// the fields a case sets differ from them.
struct TgaFields {
  unsigned imageType = 2;
  unsigned width = 2, height = 1;
  unsigned depth = 24;
  unsigned descriptor = 0;
  Bytes id{};
  unsigned mapType = 0, mapFirst = 0, mapLength = 0, mapEntrySize = 0;
  Bytes map{};
  Bytes pixels{};
};

// Writes the 18-byte header with 16-bit fields little-endian, then the ID, the colour map and the
// pixel bytes exactly as given. No lengths are checked, so cases can describe files that
// contradict their headers.
Bytes MakeTga(const TgaFields& s) {
  Bytes b;
  Put8(b, static_cast<unsigned>(s.id.size()));
  Put8(b, s.mapType);
  Put8(b, s.imageType);
  Put16(b, s.mapFirst);
  Put16(b, s.mapLength);
  Put8(b, s.mapEntrySize);
  // The two origin fields, X then Y, are always written as zero.
  Put16(b, 0);
  Put16(b, 0);
  Put16(b, s.width);
  Put16(b, s.height);
  Put8(b, s.depth);
  Put8(b, s.descriptor);
  for (const Bytes* part : {&s.id, &s.map, &s.pixels}) b.insert(b.end(), part->begin(), part->end());
  return b;
}

TBitmap32 Decode(const TgaFields& s) {
  TTarga targa;
  // The loader reports problems by throwing, which ErrorOf turns into a message in the tests.
  targa.LoadFromStream(MakeTga(s));
  return targa.TakeColorBitmap();
}

std::vector<TColor32> PixelsOf(const TBitmap32& image) {
  return std::vector<TColor32>(image.Bits(), image.Bits() + image.PixelCount());
}

// Colours as the reader gives them: alpha 0.
constexpr TColor32 kRed = 0x00FF0000, kGreen = 0x0000FF00, kBlue = 0x000000FF, kBlack = 0;

TEST(TgaRead, DecodesEveryListedTypeAndDepth) {
  struct Case {
    const char* name;
    TgaFields fields;
    std::vector<TColor32> expected;  // top row first
  };
  Bytes map1200;  // 24-bit entries; only entries 0 and 1 matter
  // Entry 1 is green in BGR order and every other entry is black.
  for (int i = 0; i < 1200; ++i) map1200.insert(map1200.end(), {0, static_cast<std::uint8_t>(i == 1 ? 255 : 0), 0});
  // Pixel bytes are in blue, green, red order, so {0, 0, 255} is red. Expected colours list the
  // top row first, which turns the descriptor's row order into a visible swap.
  const std::vector<Case> cases = {
      {"24-bit, descriptor 0: first stored row at the bottom",
       {.width = 1, .height = 2, .pixels = {0, 0, 255, 255, 0, 0}}, {kBlue, kRed}},
      {"24-bit, descriptor 20h: first stored row at the top",
       {.width = 1, .height = 2, .descriptor = 0x20, .pixels = {0, 0, 255, 255, 0, 0}}, {kRed, kBlue}},
      {"16-bit 7FFF is F8F8F8; bit 15 ignored", {.depth = 16, .pixels = {0xFF, 0x7F, 0x1F, 0x80}},
       {0x00F8F8F8, 0x000000F8}},
      {"32-bit colours reach the bitmap without their alpha", {.width = 1, .depth = 32, .pixels = {1, 2, 3, 200}},
       {0x00030201}},
      {"grey", {.imageType = 3, .depth = 8, .pixels = {0x40, 0xC0}}, {0x00404040, 0x00C0C0C0}},
      {"deeper grey gives the first byte of each pixel",
       {.imageType = 3, .depth = 16, .pixels = {0x40, 0xFF, 0xC0, 0x00}}, {0x00404040, 0x00C0C0C0}},
      {"colour-mapped, first-entry index not applied",
       {.imageType = 1, .width = 2, .depth = 8, .mapType = 1, .mapFirst = 100, .mapLength = 2, .mapEntrySize = 24,
        .map = {0, 0, 255, 255, 0, 0}, .pixels = {1, 0}},
       {kBlue, kRed}},
      {"16-bit colour map entries, times 8; entries the file lacks are black",
       {.imageType = 1, .depth = 8, .mapType = 1, .mapLength = 1, .mapEntrySize = 16, .map = {0x00, 0x7C},
        .pixels = {0, 7}},
       {0x00F80000, kBlack}},
      {"a colour map of 1200 entries is read over past the 1000 kept",
       {.imageType = 1, .depth = 8, .mapType = 1, .mapLength = 1200, .mapEntrySize = 24, .map = map1200,
        .pixels = {1, 0}},
       {kGreen, kBlack}},
      {"ID field skipped", {.width = 1, .id = {'h', 'i'}, .pixels = {0, 255, 0}}, {kGreen}},
      {"run-length true colour: 83h repeats one pixel 4 times, 01h gives 2 pixels",
       {.imageType = 10, .width = 6, .pixels = {0x83, 255, 0, 0, 0x01, 0, 255, 0, 0, 0, 255}},
       {kBlue, kBlue, kBlue, kBlue, kGreen, kRed}},
      {"a packet reaching past the row end carries on into the next row",
       {.imageType = 10, .width = 2, .height = 2, .descriptor = 0x20,
        .pixels = {0x82, 0, 0, 255, 0x00, 255, 0, 0}},
       {kRed, kRed, kRed, kBlue}},
      {"run-length colour-mapped and grey",
       {.imageType = 9, .width = 3, .depth = 8, .mapType = 1, .mapLength = 2, .mapEntrySize = 32,
        .map = {0, 0, 255, 9, 255, 0, 0, 9}, .pixels = {0x81, 1, 0x00, 0}},
       {kBlue, kBlue, kRed}},
      {"run-length grey", {.imageType = 11, .width = 3, .depth = 8, .pixels = {0x82, 0x10}},
       {0x00101010, 0x00101010, 0x00101010}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh TTarga for each case, so earlier loads cannot affect the result.
    EXPECT_EQ(PixelsOf(Decode(c.fields)), c.expected);
  }
}

TEST(TgaRead, RecordsTypeDepthAndAlphaOfTheImageRead) {
  TTarga targa;
  targa.LoadFromStream(MakeTga({.width = 2, .depth = 32, .pixels = {1, 2, 3, 200, 4, 5, 6, 7}}));
  EXPECT_EQ(targa.TargaType, TTargaType::ttTrueColorImage);
  EXPECT_EQ(targa.ColorDepth, TTargaColorDepthType::cd32bit);
  EXPECT_TRUE(targa.IncludeAlphaChannel);
  // The alpha mask shows each pixel's alpha byte as grey: 200 = 0xC8 and 7.
  EXPECT_EQ(PixelsOf(targa.AlphaMask()), (std::vector<TColor32>{0x00C8C8C8, 0x00070707}));

  // Reloading the same object replaces its type, depth and alpha state; grey data has no alpha, so
  // the mask is empty.
  targa.LoadFromStream(MakeTga({.imageType = 11, .width = 1, .depth = 8, .pixels = {0x80, 1}}));
  EXPECT_EQ(targa.TargaType, TTargaType::ttRLEBlackAndWhiteImage);
  EXPECT_EQ(targa.ColorDepth, TTargaColorDepthType::cd8bit);
  EXPECT_FALSE(targa.IncludeAlphaChannel);
  EXPECT_TRUE(targa.AlphaMask().Empty());
}

TEST(TgaRead, AFileCutShortKeepsThePixelsItHolds) {
  // Two rows stored top first; the second row's last pixel is missing.
  const Bytes whole = MakeTga({.width = 2, .height = 2, .descriptor = 0x20,
                               .pixels = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255}});
  // Cutting 2 bytes leaves only one byte of the last pixel, which stays black.
  const Bytes cut(whole.begin(), whole.end() - 2);
  TTarga targa;
  targa.LoadFromStream(cut);
  EXPECT_EQ(PixelsOf(targa.ColorBitmap()), (std::vector<TColor32>{kRed, kGreen, kBlue, kBlack}));
  // Run-length data cut inside a packet.
  targa.LoadFromStream(MakeTga({.imageType = 10, .width = 3, .pixels = {0x02, 0, 0, 255, 0, 255}}));
  EXPECT_EQ(PixelsOf(targa.ColorBitmap()), (std::vector<TColor32>{kRed, kBlack, kBlack}));
}

TEST(TgaRead, RefusesWhatItCannotShow) {
  struct Case {
    const char* name;
    Bytes file;
    const char* error;
  };
  const Bytes header = MakeTga({});
  Bytes idCut = MakeTga({.pixels = {1, 2, 3}});
  // The ID length in header byte 0 is raised to 10 while only 3 bytes follow it.
  idCut[0] = 10;  // announces an ID of 10 bytes; 3 follow
  const std::vector<Case> cases = {
      {"no image data", MakeTga({.imageType = 0}), "no image data"},
      {"unsupported depth", MakeTga({.depth = 8, .pixels = {1, 2}}), "unsupported image type 2 with 8 bits"},
      {"unknown type", MakeTga({.imageType = 32, .pixels = {1, 2, 3}}), "unsupported image type 32"},
      {"colour map entry size", MakeTga({.imageType = 1, .depth = 8, .mapType = 1, .mapLength = 1, .mapEntrySize = 20}),
       "colour map entry size 20"},
      {"colour-mapped without a map", MakeTga({.imageType = 1, .depth = 8, .pixels = {0, 0}}), "without a colour map"},
      {"zero width", MakeTga({.width = 0, .pixels = {1, 2, 3}}), "invalid size"},
      {"65535 x 65535", MakeTga({.width = 65535, .height = 65535, .pixels = {1, 2, 3}}), "not supported"},
      {"far more pixels than the file could hold", MakeTga({.width = 4000, .height = 4000, .pixels = {1, 2, 3}}),
       "far too short"},
      {"header cut", Bytes(header.begin(), header.begin() + 17), "ends before"},
      {"ID cut", idCut, "ends before"},
      {"colour map cut",
       MakeTga({.imageType = 1, .depth = 8, .mapType = 1, .mapLength = 1001, .mapEntrySize = 32, .map = Bytes(4000)}),
       "ends before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTarga targa;
    // A valid 1-wide image is loaded first, so the width check below shows that a refused file
    // leaves the object as it was.
    targa.LoadFromStream(MakeTga({.width = 1, .pixels = {1, 2, 3}}));
    EXPECT_THAT(ErrorOf([&] { targa.LoadFromStream(c.file); }), HasSubstr(c.error));
    EXPECT_EQ(targa.Width(), 1);  // nothing changed
  }
}

TEST(TgaWrite, ThreeByOneIsEighteenPlusNineBytesBottomUp) {
  TBitmap32 image(3, 1);
  image.SetPixel(0, 0, 0x80102030);
  image.SetPixel(2, 0, 0xFFA0B0C0);
  const Bytes file = EncodeTga(image);
  // The header has type 2, width 3, height 1, depth 24 and descriptor 0. The middle pixel, never
  // set, is written as zero, and each pixel drops its alpha and is stored as blue, green, red.
  const Bytes expected = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 1, 0, 24, 0,
                          0x30, 0x20, 0x10, 0, 0, 0, 0xC0, 0xB0, 0xA0};
  EXPECT_EQ(file, expected);

  TBitmap32 tall(1, 2);
  tall.SetPixel(0, 0, 0xFF0000FF);  // top row blue
  const Bytes tallFile = EncodeTga(tall);
  // Rows are written bottom first, so the unset bottom row comes before the blue top row.
  EXPECT_EQ(Bytes(tallFile.begin() + 18, tallFile.end()), (Bytes{0, 0, 0, 255, 0, 0}));

  // 65536 does not fit the 16-bit width field.
  EXPECT_THROW(EncodeTga(TBitmap32(65536, 1)), std::length_error);
}

TEST(TgaWrite, TTargaWritesItsColourBitmapAsTrueColour) {
  TBitmap bitmap(TPixelFormat::pf24bit);
  bitmap.SetSize(1, 1);
  // Byte 0 of a 24-bit scan line is the first pixel's blue, written back as the first pixel byte.
  bitmap.ScanLine(0)[0] = 7;
  TTarga targa;
  targa.SetBitmap(bitmap);
  EXPECT_EQ(targa.SaveToStream(), (Bytes{0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 1, 0, 24, 0, 7, 0, 0}));
}

TEST(TgaFile, LoadGivesAlphaZeroAndSavingAgainKeepsTheColours) {
  const auto dir = test::TempDir("tga-file");
  const std::string path = (dir / "a.tga").string();
  // Descriptor 0x28 means top-down rows with 8 alpha bits; the alpha values 255 and 128 are still
  // dropped on load.
  test::WriteBytes(path, MakeTga({.width = 2, .depth = 32, .descriptor = 0x28, .pixels = {1, 2, 3, 255, 4, 5, 6, 128}}));
  TBitmap32 image = test::NoiseImage(5, 5);
  // Loading replaces the 5 by 5 noise image entirely.
  LoadTgaFile(path, image);
  EXPECT_EQ(PixelsOf(image), (std::vector<TColor32>{0x00030201, 0x00060504}));
  SaveTgaFile(path, image);
  const Bytes saved = test::ReadBytes(path);
  // Saving writes 24-bit rows with descriptor 0: 18 header bytes and 3 bytes for each of the 2
  // pixels.
  EXPECT_EQ(saved.size(), 18u + 6u);
  EXPECT_EQ(saved[16], 24);
  EXPECT_EQ(saved[17], 0);
  TBitmap32 again;
  LoadTgaFile(path, again);
  EXPECT_TRUE(test::SamePixels(again, image));
}

// ---- sample files ----

TEST(TgaSamples, LoadLikeTheReferenceUnderTheProgramsRules) {
  // Each reference file is a PNG whose stem is the name of the Targa sample it was made from.
  KORVEL_REQUIRE_FIXTURES("tga/reference");
  const auto dir = test::FixturesDir() / "tga";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "reference")) {
    const std::string name = entry.path().stem().string();  // "x.tga"
    // Column order and the first-entry index are not applied here.
    if (name.find("_right") != std::string::npos || name == "cmap_offset.tga") continue;
    SCOPED_TRACE(name);
    TBitmap32 image, expected;
    ASSERT_NO_THROW(LoadTgaFile((dir / name).string(), image));
    LoadPngFile(entry.path().string(), expected);
    ASSERT_EQ(image.Width(), expected.Width());
    ASSERT_EQ(image.Height(), expected.Height());
    EXPECT_TRUE(test::EveryAlphaIs(image, 0));
    // Five-bit components are multiplied by 8 here, spread to 0..255 there.
    const Bytes head = test::ReadBytes(dir / name);
    // Header byte 16 is the pixel depth, byte 1 the colour-map type and byte 7 the map entry size.
    // Either 16-bit pixels or a map of 15- or 16-bit entries marks five-bit colour.
    const bool fiveBit = head[16] == 16 || (head[1] == 1 && (head[7] == 15 || head[7] == 16));
    int worst = 0;
    for (int y = 0; y < image.Height(); ++y)
      for (int x = 0; x < image.Width(); ++x) {
        if (AlphaComponent(expected.Pixel(x, y)) == 0) continue;  // colour of a clear pixel is free
        for (int shift = 0; shift < 24; shift += 8)
          worst = std::max(worst, std::abs(int((image.Pixel(x, y) >> shift) & 255) -
                                           int((expected.Pixel(x, y) >> shift) & 255)));
      }
    // Five-bit 31 becomes 248 here but 255 in the reference, so a difference of up to 7 is
    // allowed.
    EXPECT_LE(worst, fiveBit ? 7 : 0);
    ++checked;
  }
  // An exact count of the samples left after skipping, so a missing fixture shows up.
  EXPECT_EQ(checked, 11);
}

TEST(TgaSamples, MalformedFilesLoadOrFailCleanly) {
  KORVEL_REQUIRE_FIXTURES("tga/bad");
  // Each damaged file must either load into a non-empty image or fail with a message that includes
  // its file name.
  test::ExpectEachFileLoadsOrFailsNamingIt(test::FixturesDir() / "tga" / "bad",
                                           [](const std::string& f, TBitmap32& i) { LoadTgaFile(f, i); });
}

}  // namespace
}  // namespace korvel
