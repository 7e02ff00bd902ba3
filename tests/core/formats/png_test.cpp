/*
 * Tests the PNG decoder and encoder by building small PNG files chunk by chunk, decoding them and
 * comparing the resulting 32-bit pixels. Pixels are packed as alpha in the top byte, then red,
 * green and blue. On the decoding side the tests cover gamma from gAMA, the three kinds of tRNS
 * transparency, 16-bit and sub-byte samples, and the errors raised for broken files. On the
 * encoding side they check the chunk layout, the zlib level and the Sub filter. The suite tests
 * compare every fixture file against reference pixels passed through the same rules the decoder
 * applies.
 */
#include "core/formats/png.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>

#include "tests/core/formats/png_chunks.h"
#include "tests/core/formats/test_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;
using test::ErrorOf;
using test::Gama;
using test::Idat;
using test::Iend;
using test::Ihdr;
using test::JoinPng;
using test::PngChunk;
using ::testing::HasSubstr;

// IHDR colour type codes from the PNG standard; type 4, grey with alpha, is used as a bare literal
// further down.
constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kRgba = 6;

// Builds a PLTE chunk of three bytes per entry, red, green and blue, taken from each colour; any
// alpha byte is left out.
PngChunk Plte(const std::vector<TColor32>& colours) {
  PngChunk c{"PLTE", {}};
  for (TColor32 v : colours) c.data.insert(c.data.end(), {RedComponent(v), GreenComponent(v), BlueComponent(v)});
  return c;
}

TEST(PngRead, AlphaOfRgbaIsKeptAndSavingDropsIt) {
  // Two RGBA pixels; the first has alpha 128, which decodes to 0x80 in the top byte.
  const Bytes file = JoinPng({Ihdr(2, 1, 8, kRgba), Idat({{10, 20, 30, 128, 1, 2, 3, 255}}), Iend()});
  const TBitmap32 image = DecodePng(file);
  EXPECT_EQ(image.Pixel(0, 0), 0x800A141Eu);
  EXPECT_EQ(image.Pixel(1, 0), 0xFF010203u);
  // The encoder writes RGB without alpha, so a round trip brings the first pixel back opaque.
  EXPECT_EQ(DecodePng(EncodePng(image)).Pixel(0, 0), 0xFF0A141Eu);
}

TEST(PngRead, TransparencyKinds) {
  // Entries 5 and 6 share one colour, so a rule that clears by colour rather than by index shows
  // up in the second pixel.
  const std::vector<TColor32> palette = {0x000000, 0x111111, 0x222222, 0x333333, 0x444444, 0x00FF00, 0x00FF00};
  const Bytes indices = {5, 6, 1, 2};  // entry 6 has the colour of entry 5
  struct Case {
    const char* name;
    Bytes file;
    std::vector<TColor32> expected;
  };
  // The palette cases show that palette transparency is honoured only when exactly one entry is
  // below 255 and that entry is 0. Then every pixel of that entry's colour is cleared, including
  // index 6, which tRNS leaves out. Graded or half-clear tables are ignored and the image stays
  // fully opaque.
  const std::vector<Case> cases = {
      {"palette, one entry clear: every pixel of its colour",
       JoinPng({Ihdr(4, 1, 8, kPalette), Plte(palette), {"tRNS", {255, 255, 255, 255, 255, 0}}, Idat({indices}),
                Iend()}),
       {0x0000FF00, 0x0000FF00, 0xFF111111, 0xFF222222}},
      {"palette, graded: opaque",
       JoinPng({Ihdr(4, 1, 8, kPalette), Plte(palette), {"tRNS", {255, 128, 255, 255, 255, 0}}, Idat({indices}),
                Iend()}),
       {0xFF00FF00, 0xFF00FF00, 0xFF111111, 0xFF222222}},
      {"palette, one entry half clear: no entry is clear, opaque",
       JoinPng({Ihdr(4, 1, 8, kPalette), Plte(palette), {"tRNS", {255, 255, 255, 255, 255, 128}}, Idat({indices}),
                Iend()}),
       {0xFF00FF00, 0xFF00FF00, 0xFF111111, 0xFF222222}},
      {"RGB colour 00FF00",
       JoinPng({Ihdr(2, 1, 8, kRgb), {"tRNS", {0, 0, 0, 255, 0, 0}}, Idat({{0, 255, 0, 0, 255, 1}}), Iend()}),
       {0x0000FF00, 0xFF00FF01}},
      {"4-bit grey scales levels by 17; tRNS grey level 3",
       JoinPng({Ihdr(3, 1, 4, kGrey), {"tRNS", {0, 3}}, Idat({{0x3F, 0x10}}), Iend()}),
       {0x00333333, 0xFFFFFFFF, 0xFF111111}},
      {"8-bit RGB tRNS sample above 255 matches no pixel",
       JoinPng({Ihdr(2, 1, 8, kRgb), {"tRNS", {1, 0, 0, 255, 0, 0}}, Idat({{0, 255, 0, 0, 255, 1}}), Iend()}),
       {0xFF00FF00, 0xFF00FF01}},
      {"16-bit samples keep their high byte, tRNS too",
       JoinPng({Ihdr(2, 1, 16, kRgb), {"tRNS", {0x12, 0x00, 0x34, 0x00, 0x56, 0x00}},
                Idat({{0x12, 0xFF, 0x34, 0x01, 0x56, 0x80, 0xAB, 0xCD, 0, 0, 0xFF, 0xFF}}), Iend()}),
       {0x00123456, 0xFFAB00FF}},
  };
  // SCOPED_TRACE adds the case name to any failure inside this iteration.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TBitmap32 image = DecodePng(c.file);
    EXPECT_EQ(std::vector<TColor32>(image.Bits(), image.Bits() + image.PixelCount()), c.expected);
  }
}

TEST(PngRead, GammaCorrectsColoursForADisplayOfTwoPointTwo) {
  const std::vector<Bytes> rows = {{64, 128, 200, 254}};
  const auto load = [&](std::uint32_t g) {
    // The four row bytes are one RGBA pixel: red 64, green 128, blue 200 and alpha 254.
    return DecodePng(JoinPng({Ihdr(1, 1, 8, kRgba), Gama(g), Idat({rows}), Iend()})).Pixel(0, 0);
  };
  EXPECT_EQ(load(45455), 0xFE4080C8u);   // 1/2.2 leaves colours as they are, alpha too
  EXPECT_EQ(load(100000), 0xFE88BAE4u);  // 64, 128, 200 raised to 1/2.2: 136, 186, 228; alpha untouched
  // A gAMA chunk whose checksum is wrong does not count.
  Bytes file = JoinPng({Ihdr(1, 1, 8, kRgba), Gama(100000), Idat({rows}), Iend()});
  // Offset 33 is where gAMA begins, after the 8-byte signature and the 25-byte IHDR chunk. Offset
  // 11 into gAMA is the last byte of its value, so its stored CRC no longer matches and the
  // decoder must ignore the chunk instead of failing.
  file[33 + 11] ^= 1;
  EXPECT_EQ(DecodePng(file).Pixel(0, 0), 0xFE4080C8u);
}

TEST(PngRead, GammaAlsoMapsTheTransparentColour) {
  const Bytes file =
      JoinPng({Ihdr(2, 1, 8, kGrey), Gama(100000), {"tRNS", {0, 128}}, Idat({{128, 64}}), Iend()});
  const TBitmap32 image = DecodePng(file);
  // tRNS is matched against the file sample 128 before gamma; the pixel then takes the
  // gamma-mapped colour 186 with alpha 0.
  EXPECT_EQ(image.Pixel(0, 0), 0x00BABABAu);
  EXPECT_EQ(image.Pixel(1, 0), 0xFF888888u);
}

TEST(PngRead, RefusesBrokenFiles) {
  // A valid two-pixel palette file, used as the base that the corruptions below are made from.
  const Bytes good = JoinPng({Ihdr(2, 1, 8, kPalette), Plte({0, 0xFFFFFF}), Idat({{0, 1}}), Iend()});
  EXPECT_NO_THROW(DecodePng(good));
  EXPECT_THAT(ErrorOf([] { DecodePng(Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}); }), HasSubstr("not a PNG"));
  EXPECT_THAT(ErrorOf([] { DecodePng(JoinPng({Ihdr(2, 1, 8, kPalette), Plte({0}), Idat({{0, 7}}), Iend()})); }),
              HasSubstr("colour index 7 is past the palette of 1 entries"));
  // A 16384 by 16384 RGBA image needs about a gigabyte of raw data, so one IDAT byte is rejected
  // before any decoding.
  EXPECT_THAT(ErrorOf([] { DecodePng(JoinPng({Ihdr(16384, 16384, 8, kRgba), Idat({{1}}), Iend()})); }),
              HasSubstr("far too small"));
  EXPECT_THAT(ErrorOf([] { DecodePng(JoinPng({Ihdr(65535, 65535, 8, kRgb), Idat({{1}}), Iend()})); }),
              HasSubstr("not supported"));
  // A width of 2^31 exceeds the largest value PNG allows in a width field.
  EXPECT_THAT(ErrorOf([] { DecodePng(JoinPng({Ihdr(1u << 31, 1, 8, kRgb), Idat({{1}}), Iend()})); }),
              HasSubstr("out of range"));
  Bytes badCrc = good;
  // Byte 20 lies in the IHDR data, which runs from offset 16 to 28, so the IHDR CRC fails; a
  // broken critical chunk is an error.
  badCrc[20] ^= 0x40;  // inside IHDR
  EXPECT_THAT(ErrorOf([&] { DecodePng(badCrc); }), HasSubstr("CRC"));
  // Dropping the last 12 bytes removes the whole IEND chunk: 4 bytes of length, 4 of type, no data
  // and 4 of CRC.
  const Bytes noEnd(good.begin(), good.end() - 12);
  EXPECT_THAT(ErrorOf([&] { DecodePng(noEnd); }), HasSubstr("ends early"));
}

TEST(PngRead, ANarrowImageThatCompressesAsFarAsZlibCanStillLoads) {
  // Two bytes a row (filter and one 1-bit pixel); zlib packs them near its limit.
  const int height = 1 << 18;
  // Each one-byte row is a single 1-bit pixel of value 0, giving 2^18 rows.
  const Bytes file = JoinPng({Ihdr(1, height, 1, kGrey), Idat(std::vector<Bytes>(height, Bytes{0})), Iend()});
  ASSERT_LT(file.size(), 1000u);  // half a megabyte of rows, compressed about 1000 to 1
  TBitmap32 image;
  ASSERT_NO_THROW(image = DecodePng(file));
  EXPECT_EQ(image.Height(), height);
  // A 1-bit grey sample of 0 is black, and with no tRNS it is opaque.
  EXPECT_EQ(image.Pixel(0, height - 1), 0xFF000000u);
}

TEST(PngWrite, RgbEightBitsSubFilterLevelNineOnlyThreeKindsOfChunk) {
  const TBitmap32 image = test::NoiseImage(2000, 60);
  const Bytes file = EncodePng(image);
  const auto chunks = test::SplitPng(file);
  ASSERT_GE(chunks.size(), 4u);
  EXPECT_EQ(chunks.front().type, "IHDR");
  // Comparing against Ihdr's data checks width, height, depth 8, colour type 2 and zero
  // compression, filter and interlace fields together.
  EXPECT_EQ(chunks.front().data, Ihdr(2000, 60, 8, kRgb).data);  // 8-bit RGB, not interlaced
  EXPECT_EQ(chunks.back().type, "IEND");
  int idats = 0;
  // Every chunk between the first and the last must be an IDAT; the encoder writes no other chunk
  // kinds.
  for (std::size_t i = 1; i + 1 < chunks.size(); ++i) {
    EXPECT_EQ(chunks[i].type, "IDAT");
    EXPECT_LE(chunks[i].data.size(), 65535u);
    ++idats;
  }
  EXPECT_GE(idats, 2);  // noise does not compress below 65535 bytes
  // The second byte of the zlib stream is FLG, whose top two bits carry the compression level; 3
  // marks the highest level.
  EXPECT_EQ(chunks[1].data[1] >> 6, 3);  // zlib's "maximum compression" level flag
  // Each row holds one filter byte followed by 3 bytes per pixel: 1 + 6000 = 6001.
  const std::size_t rowBytes = 1 + 3 * 2000;
  const Bytes raw = test::InflatedImageData(chunks, rowBytes * 60);
  for (int y = 0; y < 60; ++y) ASSERT_EQ(raw[rowBytes * y], 1) << "row " << y;  // Sub
}

// A pixel with alpha 0 must still have its colour bytes 12, 34 and 56 written, and they decode as
// opaque.
TEST(PngWrite, ColourBytesAreWrittenAsStoredAlsoUnderAlphaZero) {
  TBitmap32 image(1, 1);
  image.SetPixel(0, 0, 0x00123456);
  EXPECT_EQ(DecodePng(EncodePng(image)).Pixel(0, 0), 0xFF123456u);
}

// ---- the PNG suite ----

std::vector<int> ReadJsonNumbers(const std::filesystem::path& p) {
  // Every run of decimal digits becomes one value, and all other characters only separate numbers.
  // The JSON structure is ignored, so the values come out in file order, here four per pixel.
  std::ifstream in(p);
  std::vector<int> values;
  std::string token;
  char ch;
  while (in.get(ch)) {
    if (std::isdigit(static_cast<unsigned char>(ch))) {
      token += ch;
    } else if (!token.empty()) {
      values.push_back(std::stoi(token));
      token.clear();
    }
  }
  return values;
}

// What the program's rules make of the reference pixels: gamma applied to
// colour, 16-bit values cut to their high byte, transparency by kind.
struct SuiteRules {
  // Defaults apply when a chunk is absent: 8-bit depth, colour type 0 and an exponent of 1,
  // meaning no gamma.
  int depth = 8;
  int colorType = 0;
  double exponent = 1;  // from gAMA
  bool singleColour = false;

  // The chunks are read in file order, so colorType is already set from IHDR by the time tRNS is
  // seen.
  explicit SuiteRules(const Bytes& png) {
    for (const PngChunk& c : test::SplitPng(png)) {
      if (c.type == "IHDR") {
        depth = c.data[8];
        colorType = c.data[9];
      } else if (c.type == "gAMA") {
        // The exponent is file gamma over display gamma: 45455 gives about 1.0, and 100000 gives
        // 1/2.2, about 0.4545.
        exponent = 100000.0 / (2.2 * test::BigEndian32(c.data.data()));
      } else if (c.type == "tRNS") {
        if (colorType != kPalette) {
          singleColour = true;
        } else {
          int below = 0, clear = 0;
          for (std::uint8_t a : c.data) {
            below += a != 255;
            clear += a == 0;
          }
          // This mirrors the decoder's palette rule: exactly one entry below 255, and that entry
          // fully clear.
          singleColour = below == 1 && clear == 1;
        }
      }
    }
  }
  // Maps one reference sample to the 8-bit value the decoder should produce. Example: v = 128 with
  // exponent 1/2.2 gives 255 × (128/255)^0.4545 ≈ 186.
  int Colour(int v) const {
    if (depth == 16) v >>= 8;
    return static_cast<int>(std::lround(255 * std::pow(v / 255.0, exponent)));
  }
};

TEST(PngSuite, ValidFilesMatchTheDecodedReferenceUnderTheProgramsRules) {
  KORVEL_REQUIRE_FIXTURES("pngsuite/json");
  const auto dir = test::FixturesDir() / "pngsuite";
  int checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir / "png")) {
    const std::string stem = entry.path().stem().string();
    // Names starting with 'x' are the corrupt files, which CorruptFilesAreRejected tests instead.
    if (stem[0] == 'x') continue;
    SCOPED_TRACE(stem);
    const Bytes file = test::ReadBytes(entry.path());
    TBitmap32 image;
    ASSERT_NO_THROW(image = DecodePng(file));
    const std::vector<int> ref = ReadJsonNumbers(dir / "json" / (stem + ".json"));
    // The reference holds red, green, blue and alpha for every pixel in row order.
    ASSERT_EQ(ref.size(), static_cast<std::size_t>(image.PixelCount()) * 4);
    const SuiteRules rules(file);
    const bool alphaChannel = rules.colorType == 4 || rules.colorType == kRgba;
    std::vector<TColor32> clearColours;
    int mismatches = 0;
    for (long long i = 0; i < image.PixelCount(); ++i) {
      const TColor32 got = image.Bits()[i];
      const int r = rules.Colour(ref[4 * i]), g = rules.Colour(ref[4 * i + 1]), b = rules.Colour(ref[4 * i + 2]);
      const int refAlpha = rules.depth == 16 ? ref[4 * i + 3] >> 8 : ref[4 * i + 3];
      // Only the colour bytes are compared here; alpha is checked below according to the
      // transparency kind.
      mismatches += (got & 0x00FFFFFF) != (Color32(r, g, b) & 0x00FFFFFF);
      if (alphaChannel) {
        mismatches += AlphaComponent(got) != refAlpha;
      } else if (rules.singleColour && refAlpha == 0) {
        mismatches += AlphaComponent(got) != 0;
        clearColours.push_back(got | 0xFF000000);
      } else if (!rules.singleColour) {
        mismatches += AlphaComponent(got) != 255;
      }
    }
    // With single-colour transparency, any pixel of a cleared colour is clear
    // too (gamma can make two file colours equal); all others stay opaque.
    for (long long i = 0; rules.singleColour && i < image.PixelCount(); ++i) {
      const TColor32 got = image.Bits()[i];
      const bool clearColour = std::find(clearColours.begin(), clearColours.end(), got | 0xFF000000) != clearColours.end();
      mismatches += AlphaComponent(got) != (clearColour ? 0 : 255);
    }
    // All mismatches are summed so each file reports one count rather than one failure per pixel.
    EXPECT_EQ(mismatches, 0);
    ++checked;
  }
  // A lower bound guards against a fixture folder that is missing most of its files.
  EXPECT_GE(checked, 150);
}

TEST(PngSuite, CorruptFilesAreRejected) {
  KORVEL_REQUIRE_FIXTURES("pngsuite/png");
  int rejected = 0;
  for (const auto& entry : std::filesystem::directory_iterator(test::FixturesDir() / "pngsuite" / "png")) {
    // Only the corrupt files, whose names start with 'x', are exercised here.
    if (entry.path().filename().string()[0] != 'x') continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_THROW(DecodePng(test::ReadBytes(entry.path())), std::runtime_error);
    ++rejected;
  }
  // An exact count, so a missing or extra corrupt file shows up.
  EXPECT_EQ(rejected, 14);
}

}  // namespace
}  // namespace korvel
