/*
 * Tests the BMP reader and writer. MakeBmp builds a file field by field from BmpFields, so each
 * case feeds DecodeBmp an exact header, mask layout, colour table and pixel bytes. Table-driven
 * cases cover each bit depth, run-length and bit-field compression, the three header sizes and
 * top-down rows, and they match damaged headers by their error text. Writer tests compare exact
 * bytes and then decode the result again. The suite tests load fixture files when they are present
 * and compare them with PNG references.
 */
#include "core/formats/bmp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <map>

#include "core/formats/png.h"
#include "tests/core/formats/test_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;
using test::ErrorOf;
using test::Put16;
using test::Put32;
using test::Put8;
using ::testing::HasSubstr;

// A BMP made field by field; pixels are the raw bytes after the colour table.
struct BmpFields {
  // 12 selects the core header, with 16-bit size fields and 3-byte colour entries. 40 is the plain
  // info header, and any longer size carries the masks inside the header.
  std::uint32_t headerSize = 40;
  std::int32_t width = 2;
  std::int32_t height = 2;
  unsigned planes = 1;
  unsigned bitCount = 24;
  std::uint32_t compression = 0;
  // Written as the header's colour count; MakeBmp writes the whole palette whatever this says.
  std::uint32_t colorsUsed = 0;
  std::vector<std::uint32_t> masks{};  // after a 40-byte header, or inside a longer one
  std::vector<std::uint32_t> palette{};  // 0x00RRGGBB
  Bytes pixels{};
};

// The pixel offset is the 14-byte file header plus the info header, any masks that follow a
// 40-byte header, and the palette. For example, the defaults give 14 + 40 = 54, and a 40-byte
// header with three colours gives 54 + 12 = 66.
Bytes MakeBmp(const BmpFields& s) {
  const bool core = s.headerSize == 12;
  const std::uint32_t entry = core ? 3 : 4;
  // Masks are stored after the header only when it is exactly 40 bytes; longer headers hold them
  // in the loop below.
  const std::uint32_t masksAfter = s.headerSize == 40 ? static_cast<std::uint32_t>(s.masks.size()) * 4 : 0;
  const std::uint32_t offset = 14 + s.headerSize + masksAfter + static_cast<std::uint32_t>(s.palette.size()) * entry;
  Bytes b;
  Put8(b, 'B');
  Put8(b, 'M');
  // The file-size field covers the headers, the palette and the pixel bytes.
  Put32(b, offset + static_cast<std::uint32_t>(s.pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, s.headerSize);
  if (core) {
    Put16(b, s.width);
    Put16(b, s.height);
    Put16(b, s.planes);
    Put16(b, s.bitCount);
  } else {
    Put32(b, static_cast<std::uint32_t>(s.width));
    Put32(b, static_cast<std::uint32_t>(s.height));
    Put16(b, s.planes);
    Put16(b, s.bitCount);
    Put32(b, s.compression);
    // The image-size field is the byte count of the pixels.
    Put32(b, static_cast<std::uint32_t>(s.pixels.size()));
    Put32(b, 0);
    Put32(b, 0);
    Put32(b, s.colorsUsed);
    Put32(b, 0);
    // Fills the header past byte 40 in 4-byte words, giving the first words the masks and zeroing
    // the rest. In a 124-byte header, the red, green, blue and alpha masks land at bytes 40, 44,
    // 48 and 52.
    for (std::uint32_t i = 40; i < s.headerSize; i += 4) {
      const std::size_t m = (i - 40) / 4;
      Put32(b, m < s.masks.size() ? s.masks[m] : 0);
    }
    if (s.headerSize == 40)
      for (std::uint32_t m : s.masks) Put32(b, m);
  }
  // Each 0x00RRGGBB entry is written low byte first, giving blue, green, red, plus a zero fourth
  // byte unless the header is the core one.
  for (std::uint32_t c : s.palette) {
    Put8(b, c);
    Put8(b, c >> 8);
    Put8(b, c >> 16);
    if (!core) Put8(b, 0);
  }
  b.insert(b.end(), s.pixels.begin(), s.pixels.end());
  return b;
}

// All pixels in memory order; the expected vectors list the top row first.
std::vector<TColor32> PixelsOf(const TBitmap32& image) {
  return std::vector<TColor32>(image.Bits(), image.Bits() + image.PixelCount());
}

struct ReadCase {
  const char* name;
  BmpFields fields;
  int width, height;
  std::vector<TColor32> expected;  // top row first
};

// Opaque colours with alpha in the top byte, as the expected values in the cases show.
constexpr TColor32 kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
                   kBlack = 0xFF000000;

// Worked 1-bit case: rows are stored bottom-up. The first stored byte, 0xA0, has bits 1, 0, 1,
// which gives white, black, white for the bottom row, and 0x40 gives black, white, black for the
// top. In the 16-bit 5-5-5 case, 0x7FFF has all fields at 31 and gives white, while 0x0010 has a
// blue field of 16, which scales to 16 * 255 / 31, about 131.6, and comes back as 0x84.
TEST(BmpRead, DecodesEveryDepthAndLayout) {
  // RLE8 trace, width 4. "3, 1" paints three red pixels on the bottom row. The absolute run of 2,
  // 1, 2 starts at x = 3, where blue fits before the row end, and its pad byte 0 follows. "0, 0"
  // ends the line. The jump "0, 2, 1, 1" moves right 1 and up 1, skipping the middle row, which
  // stays entry 0 (white). "1, 1" places red at x = 1 on the top row, and "0, 1" ends the bitmap.
  // RLE4 trace: "5, 0x12" alternates 1, 2, 1 until the row ends.
  const std::vector<ReadCase> cases = {
      {"1-bit, rows padded to 4 bytes",
       {.width = 3, .height = 2, .bitCount = 1, .palette = {0x000000, 0xFFFFFF},
        .pixels = {0xA0, 0, 0, 0, 0x40, 0, 0, 0}},
       3, 2, {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
      {"2-bit",
       {.width = 4, .height = 1, .bitCount = 2, .palette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF},
        .pixels = {0x1B, 0, 0, 0}},
       4, 1, {kRed, kGreen, kBlue, kWhite}},
      {"4-bit",
       {.width = 3, .height = 1, .bitCount = 4, .colorsUsed = 3, .palette = {0xFF0000, 0x00FF00, 0x0000FF},
        .pixels = {0x21, 0x00, 0, 0}},
       3, 1, {kBlue, kGreen, kRed}},
      {"8-bit top-down",
       {.width = 2, .height = -2, .bitCount = 8, .colorsUsed = 2, .palette = {0xFF0000, 0x0000FF},
        .pixels = {0, 1, 0, 0, 1, 0, 0, 0}},
       2, 2, {kRed, kBlue, kBlue, kRed}},
      {"16-bit 5-5-5 scales each field to 0..255",
       {.width = 2, .height = 1, .bitCount = 16, .pixels = {0xFF, 0x7F, 0x10, 0x00}},
       2, 1, {kWhite, 0xFF000084}},
      {"16-bit 5-6-5 bit fields",
       {.width = 2, .height = 1, .bitCount = 16, .compression = 3, .masks = {0xF800, 0x07E0, 0x001F},
        .pixels = {0x00, 0xF8, 0xE0, 0x07}},
       2, 1, {kRed, kGreen}},
      {"24-bit bottom-up",
       {.width = 1, .height = 2, .bitCount = 24, .pixels = {0xFF, 0, 0, 0, 0, 0, 0xFF, 0}},
       1, 2, {kRed, kBlue}},
      {"32-bit keeps the fourth byte as alpha, 0 included",
       {.width = 2, .height = 1, .bitCount = 32, .pixels = {1, 2, 3, 0, 4, 5, 6, 0x80}},
       2, 1, {0x00030201, 0x80060504}},
      {"32-bit with masks and an alpha mask in a 124-byte header",
       {.headerSize = 124, .width = 1, .height = 1, .bitCount = 32, .compression = 3,
        .masks = {0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000}, .pixels = {0x11, 0x22, 0x33, 0x44}},
       1, 1, {0x44112233}},
      {"32-bit with masks and no alpha mask keeps the free top byte",
       {.width = 1, .height = 1, .bitCount = 32, .compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF},
        .pixels = {0x33, 0x22, 0x11, 0x7F}},
       1, 1, {0x7F112233}},
      {"core header with 3-byte colour entries",
       {.headerSize = 12, .width = 2, .height = 1, .bitCount = 1, .palette = {0x0000FF, 0xFF0000},
        .pixels = {0x40, 0, 0, 0}},
       2, 1, {kBlue, kRed}},
      {"RLE8: run, odd absolute run, end of line, jump, undefined pixels take entry 0",
       {.width = 4, .height = 3, .bitCount = 8, .compression = 1, .palette = {0xFFFFFF, 0xFF0000, 0x0000FF},
        .pixels = {3, 1,  0, 3, 2, 1, 2, 0,  0, 0,  0, 2, 1, 1,  1, 1,  0, 1}},
       4, 3, {kWhite, kRed, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kRed, kRed, kRed, kBlue}},
      {"RLE4: runs alternate their two nibbles; a run past the row end is cut",
       {.width = 3, .height = 2, .bitCount = 4, .compression = 2, .palette = {0x000000, 0xFF0000, 0x0000FF},
        .pixels = {5, 0x12,  0, 0,  0, 3, 0x21, 0x20,  0, 1}},
       3, 2, {kBlue, kRed, kBlue, kRed, kBlue, kRed}},
  };
  // Each case is named in the failure trace; sizes are asserted before pixels so that a wrong
  // shape stops the case.
  for (const ReadCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TBitmap32 image = DecodeBmp(MakeBmp(c.fields));
    ASSERT_EQ(image.Width(), c.width);
    ASSERT_EQ(image.Height(), c.height);
    EXPECT_EQ(PixelsOf(image), c.expected);
  }
}

// Each damaged field is set on top of the defaults, and the message is matched by substring.
TEST(BmpRead, RefusesDamagedAndImplausibleHeaders) {
  struct BadCase {
    const char* name;
    BmpFields fields;
    const char* error;
  };
  // An end-of-line code followed by the end-of-bitmap code, the shortest run-length stream the
  // cases use.
  const Bytes tinyRle = {0, 0, 0, 1};
  const std::vector<BadCase> cases = {
      {"zero width", {.width = 0}, "invalid size"},
      {"negative width", {.width = -5}, "invalid size"},
      {"lowest height", {.height = INT_MIN}, "invalid height"},
      {"65535 x 65535", {.width = 65535, .height = 65535}, "not supported"},
      {"width 2^31 - 1", {.width = INT_MAX, .height = 1}, "not supported"},
      {"size within limits but far beyond the data", {.width = 16384, .height = 16384, .pixels = {1, 2, 3}},
       "ends before its pixel data"},
      {"run-length data far too short for its size",
       {.width = 16384, .height = 16384, .bitCount = 8, .compression = 1, .palette = {0}, .pixels = tinyRle},
       "far too short"},
      {"odd bit count", {.bitCount = 7}, "unsupported bit count"},
      {"two planes", {.planes = 2}, "planes"},
      {"embedded JPEG", {.compression = 4}, "unsupported compression"},
      {"run-length data stored top-down",
       {.height = -2, .bitCount = 8, .compression = 1, .palette = {0}, .pixels = tinyRle}, "top-down"},
      {"index past the colour table",
       {.width = 1, .height = 1, .bitCount = 8, .colorsUsed = 2, .palette = {0, 0}, .pixels = {5, 0, 0, 0}},
       "colour index 5 is past the colour table of 2 entries"},
      {"run-length index past the colour table",
       {.width = 1, .height = 1, .bitCount = 8, .compression = 1, .colorsUsed = 1, .palette = {0},
        .pixels = {1, 9, 0, 1}},
       "colour index 9"},
      {"run-length data that stops before its end code",
       {.width = 4, .height = 2, .bitCount = 8, .compression = 1, .palette = {0}, .pixels = {4, 0, 0, 0, 2}},
       "ends before the end-of-bitmap"},
      {"a mask with a gap", {.bitCount = 16, .compression = 3, .masks = {0xF00F, 0x0F00, 0x00F0}}, "one run of bits"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(ErrorOf([&] { DecodeBmp(MakeBmp(c.fields)); }), HasSubstr(c.error));
  }
  // The file does not start with "BM".
  EXPECT_THAT(ErrorOf([] { DecodeBmp(Bytes{'P', 'K', 3, 4}); }), HasSubstr("not a BMP"));
  BmpFields odd;
  // 41 is not one of the header sizes the reader accepts, and the size is echoed in the message.
  odd.headerSize = 41;
  EXPECT_THAT(ErrorOf([&] { DecodeBmp(MakeBmp(odd)); }), HasSubstr("unsupported header size 41"));
}

// The pixel data sits right after the two entries written, and decoding still gives red and blue,
// because a 1-bit image can use only two entries.
TEST(BmpRead, AColourCountBeyondTheDepthReadsOnlyTheEntriesTheDepthCanUse) {
  BmpFields s{.width = 2, .height = 1, .bitCount = 1, .colorsUsed = 5000, .palette = {0xFF0000, 0x0000FF},
            .pixels = {0x40, 0, 0, 0}};
  EXPECT_EQ(PixelsOf(DecodeBmp(MakeBmp(s))), (std::vector<TColor32>{kRed, kBlue}));
}

// Seven bytes hold the first row with its pad (3 + 1) and a second row without one, which the
// reader accepts. Six bytes cut the last row itself and fail.
TEST(BmpRead, LastRowMayLackItsPadding) {
  BmpFields s{.width = 1, .height = 2, .bitCount = 24, .pixels = {0xFF, 0, 0, 0, 0, 0, 0xFF}};
  EXPECT_EQ(PixelsOf(DecodeBmp(MakeBmp(s))), (std::vector<TColor32>{kRed, kBlue}));
  s.pixels.pop_back();
  EXPECT_THAT(ErrorOf([&] { DecodeBmp(MakeBmp(s)); }), HasSubstr("ends before"));
}

// The writer uses 32 bits and a 40-byte header with no colour table. The pixel offset is 54, one
// pixel adds 4 bytes to make 58, and 0x80112233 is stored as blue, green, red, alpha.
TEST(BmpWrite, OneByOneImageIsTheFiftyEightBytesOfTheLayout) {
  TBitmap32 image(1, 1);
  image.SetPixel(0, 0, 0x80112233);
  const Bytes expected = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0,  // file header
                          40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 32, 0,  // size, width, height, planes, bits
                          0, 0, 0, 0, 4, 0, 0, 0,                            // compression, pixel bytes
                          0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,    // resolutions, colour counts
                          0x33, 0x22, 0x11, 0x80};
  EXPECT_EQ(EncodeBmp(image), expected);
}

// Two rows of two 32-bit pixels add 16 bytes. The first stored row is the bottom one (y = 1):
// pixel (0,1) was never set and stays 0, and pixel (1,1) is D0 C0 B0 A0.
TEST(BmpWrite, ThirtyTwoBitRowsGoBottomUpWithAlpha) {
  TBitmap32 image(2, 2);
  image.SetPixel(0, 0, 0x01020304);
  image.SetPixel(1, 1, 0xA0B0C0D0);
  const Bytes file = EncodeBmp(image);
  ASSERT_EQ(file.size(), 54u + 16u);
  const Bytes bottomRow(file.begin() + 54, file.begin() + 62);
  EXPECT_EQ(bottomRow, (Bytes{0, 0, 0, 0, 0xD0, 0xC0, 0xB0, 0xA0}));
  // 32 bits carry alpha, so the round trip must give back every byte.
  EXPECT_TRUE(test::SamePixels(DecodeBmp(file), image));
}

// Three 24-bit pixels take 9 bytes, padded to 12 per row, so two rows add 24 bytes.
TEST(BmpWrite, TwentyFourBitRowsArePaddedAndReadBackOpaque) {
  TBitmap bitmap(TPixelFormat::pf24bit);
  bitmap.SetSize(3, 2);
  for (int i = 0; i < 18; ++i) bitmap.ScanLine(0)[i] = static_cast<std::uint8_t>(10 * i + 1);
  const Bytes file = EncodeBmp(bitmap);
  ASSERT_EQ(file.size(), 54u + 2 * 12u);
  EXPECT_EQ(file[28], 24);
  EXPECT_EQ(file[34], 24);  // pixel data bytes
  // The first pad byte after the 9 pixel bytes of the first stored row.
  EXPECT_EQ(file[54 + 9], 0);  // padding
  const TBitmap32 back = DecodeBmp(file);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.Pixel(x, y), bitmap.Pixel32(x, y) | 0xFF000000u);
}

// An 8-bit file always stores 256 four-byte entries (1024 bytes), so pixels start at 54 + 1024 =
// 1078, and the 3-pixel row pads to 4. Indices 2, 0, 1 read back as blue, red, green.
TEST(BmpWrite, EightBitFilesCarryAFullColourTable) {
  TBitmap bitmap(TPixelFormat::pf8bit);
  bitmap.Palette() = {0xFF0000, 0x00FF00, 0x0000FF};
  bitmap.SetSize(3, 1);
  bitmap.ScanLine(0)[0] = 2;
  bitmap.ScanLine(0)[1] = 0;
  bitmap.ScanLine(0)[2] = 1;
  const Bytes file = EncodeBmp(bitmap);
  ASSERT_EQ(file.size(), 54u + 1024u + 4u);
  EXPECT_EQ(file[10], (1078 & 0xFF));
  EXPECT_EQ(file[11], (1078 >> 8));
  EXPECT_EQ(file[28], 8);
  EXPECT_EQ(Bytes(file.begin() + 54, file.begin() + 66), (Bytes{0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0}));
  EXPECT_EQ(file[54 + 12], 0);  // entries past the palette are zero
  EXPECT_EQ(PixelsOf(DecodeBmp(file)), (std::vector<TColor32>{kBlue, kRed, kGreen}));

  // 257 colours cannot fit an 8-bit table, so encoding throws.
  bitmap.Palette().resize(257);
  EXPECT_THROW(EncodeBmp(bitmap), std::invalid_argument);
}

// A file cut inside its header must give an error that names the path and the format and leaves
// the target's pixels as they were. A missing file also names its path.
TEST(BmpFile, ErrorsNameTheFileAndLeaveTheTargetAlone) {
  const auto dir = test::TempDir("bmp-file");
  const std::string path = (dir / "broken.bmp").string();
  test::WriteBytes(path, Bytes{'B', 'M', 1, 2, 3});
  TBitmap32 target = test::NoiseImage(3, 3);
  const TBitmap32 before = target;
  const std::string error = ErrorOf([&] { LoadBmpFile(path, target); });
  EXPECT_THAT(error, HasSubstr(path));
  EXPECT_THAT(error, HasSubstr("BMP"));
  EXPECT_TRUE(test::SamePixels(target, before));
  EXPECT_THAT(ErrorOf([&] { LoadBmpFile((dir / "missing.bmp").string(), target); }), HasSubstr("missing.bmp"));
}

// ---- the BMP suite ----

// Reference picture of each good file (several files draw the same picture).
const std::map<std::string, std::string> kGoodReferences = {
    {"pal1", "pal1"}, {"pal1bg", "pal1bg"}, {"pal1wb", "pal1"}, {"pal4", "pal4"}, {"pal4gs", "pal4gs"},
    {"pal4rle", "pal4"}, {"pal8-0", "pal8"}, {"pal8", "pal8"}, {"pal8gs", "pal8gs"},
    {"pal8nonsquare", "pal8nonsquare-e"}, {"pal8os2", "pal8"}, {"pal8rle", "pal8"}, {"pal8topdown", "pal8"},
    {"pal8v4", "pal8"}, {"pal8v5", "pal8"}, {"pal8w124", "pal8w124"}, {"pal8w125", "pal8w125"},
    {"pal8w126", "pal8w126"}, {"rgb16-565", "rgb16-565"}, {"rgb16-565pal", "rgb16-565"}, {"rgb16", "rgb16"},
    {"rgb16bfdef", "rgb16"}, {"rgb24", "rgb24"}, {"rgb24pal", "rgb24"}, {"rgb32", "rgb24"}, {"rgb32bf", "rgb24"},
    {"rgb32bfdef", "rgb24"}};

// Largest absolute difference over the low three bytes of each pixel, ignoring alpha. Both images
// must have the same size; callers assert it first.
int LargestChannelDifference(const TBitmap32& a, const TBitmap32& b) {
  int worst = 0;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int((a.Pixel(x, y) >> shift) & 255) - int((b.Pixel(x, y) >> shift) & 255)));
  return worst;
}

// Every file in the good folder must load, be opaque unless it is an rgb32 file, and have a listed
// reference of the same size. 16-bit files may differ by 1 per channel; all others must match
// exactly.
TEST(BmpSuite, GoodFilesLoadAndLookLikeTheirReferences) {
  KORVEL_REQUIRE_FIXTURES("bmpsuite/g");
  const auto dir = test::FixturesDir() / "bmpsuite";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "g")) {
    const std::string stem = entry.path().stem().string();
    SCOPED_TRACE(stem);
    TBitmap32 image;
    ASSERT_NO_THROW(LoadBmpFile(entry.path().string(), image));
    // rfind with position 0 tests for a prefix.
    const bool thirtyTwo = stem.rfind("rgb32", 0) == 0;
    if (!thirtyTwo) {
      EXPECT_TRUE(test::EveryAlphaIs(image, 255));
    }
    const auto ref = kGoodReferences.find(stem);
    ASSERT_NE(ref, kGoodReferences.end()) << "no reference listed";
    TBitmap32 expected;
    LoadPngFile((dir / "reference" / (ref->second + ".png")).string(), expected);
    ASSERT_EQ(image.Width(), expected.Width());
    ASSERT_EQ(image.Height(), expected.Height());
    // Five- and six-bit fields may round one step differently.
    EXPECT_LE(LargestChannelDifference(image, expected), stem.rfind("rgb16", 0) == 0 ? 1 : 0);
    ++checked;
  }
  // Unlisted files already fail above, so an equal count means every listed reference had its
  // file.
  EXPECT_EQ(checked, static_cast<int>(kGoodReferences.size()));
}

// Files in q and b may either load or fail, but a failure must name the file.
TEST(BmpSuite, QuestionableAndBadFilesLoadOrFailCleanly) {
  KORVEL_REQUIRE_FIXTURES("bmpsuite/b");
  for (const char* folder : {"q", "b"}) {
    test::ExpectEachFileLoadsOrFailsNamingIt(test::FixturesDir() / "bmpsuite" / folder,
                                             [](const std::string& f, TBitmap32& i) { LoadBmpFile(f, i); });
  }
}

}  // namespace
}  // namespace korvel
