/*
 * Tests the JPEG writer and reader together with libjpeg. Segments walks the marker segments of
 * encoded output so tests can check the quality-100 baseline layout, and GreyJpeg builds greyscale
 * files with libjpeg directly, including arithmetic-coded ones. Round trips check that colours
 * stay close and alpha comes back 0. A patched frame header checks the size limits, and fixture
 * samples cover progressive, grey and CMYK files.
 */
#include "core/formats/jpeg.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>

#include <jpeglib.h>

#include "tests/core/formats/test_bytes.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;
using test::ErrorOf;
using ::testing::HasSubstr;

// Marker segments up to the first scan: code and payload.
std::vector<std::pair<int, Bytes>> Segments(const Bytes& jpeg) {
  // Starts after the 2-byte start marker. Each segment is 0xFF, a code and a big-endian length
  // that counts its own two bytes, so the payload is length - 2 bytes. A quantisation segment of
  // length 67, for example, holds one 65-byte table. The walk stops at start-of-scan (0xDA),
  // because coded data without a length follows, or at any byte that is not 0xFF.
  std::vector<std::pair<int, Bytes>> out;
  std::size_t pos = 2;
  while (pos + 4 <= jpeg.size() && jpeg[pos] == 0xFF) {
    const int code = jpeg[pos + 1];
    const std::size_t length = (jpeg[pos + 2] << 8) | jpeg[pos + 3];
    out.emplace_back(code, Bytes(jpeg.begin() + pos + 4, jpeg.begin() + pos + 2 + length));
    if (code == 0xDA) break;
    pos += 2 + length;
  }
  return out;
}

// A greyscale JPEG made with libjpeg's own defaults: a ramp from left to
// right, or flat mid-grey coded arithmetically.
Bytes GreyJpeg(int w, int h, bool flatArithmetic = false) {
  // jpeg_mem_dest allocates the output buffer, which is copied and then freed after the compressor
  // is destroyed.
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &buffer, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 1;
  c.in_color_space = JCS_GRAYSCALE;
  jpeg_set_defaults(&c);
  c.arith_code = flatArithmetic ? TRUE : FALSE;
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(w);
  for (int y = 0; y < h; ++y) {
    // The ramp x * 255 / (w - 1) needs w of at least 2. For w = 16 each step is 17, which the
    // greyscale test expects.
    for (int x = 0; x < w; ++x) row[x] = static_cast<JSAMPLE>(flatArithmetic ? 128 : x * 255 / (w - 1));
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  Bytes out(buffer, buffer + size);
  jpeg_destroy_compress(&c);
  std::free(buffer);
  return out;
}

// x * 4 and y * 4 stay within a byte for sizes up to 64, so the image changes smoothly with no
// wraparound.
TBitmap32 SmoothImage(int w, int h) {
  TBitmap32 image(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.SetPixel(x, y, Color32(static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 128, 77));
  return image;
}

TEST(JpegWrite, BaselineColourAtQualityOneHundred) {
  const Bytes file = EncodeJpeg(SmoothImage(40, 30));
  ASSERT_GE(file.size(), 4u);
  EXPECT_EQ(file[0], 0xFF);
  EXPECT_EQ(file[1], 0xD8);
  EXPECT_EQ(file[file.size() - 2], 0xFF);
  EXPECT_EQ(file[file.size() - 1], 0xD9);
  std::map<int, int> count;
  for (const auto& [code, payload] : Segments(file)) {
    ++count[code];
    // Each table is 65 bytes: a byte whose upper nibble is the precision (0 for 8 bits) and whose
    // lower nibble is the table number, followed by 64 entries.
    if (code == 0xDB) {  // quality 100: every 8-bit quantiser is 1
      for (std::size_t i = 0; i + 65 <= payload.size(); i += 65) {
        ASSERT_EQ(payload[i] >> 4, 0) << "8-bit table";
        for (int k = 1; k <= 64; ++k) ASSERT_EQ(payload[i + k], 1);
      }
    }
    // The start-of-frame payload is precision, then height and width as big-endian 16-bit values,
    // then the component count.
    if (code == 0xC0) {
      EXPECT_EQ(payload[0], 8);  // sample precision
      EXPECT_EQ((payload[1] << 8) | payload[2], 30);
      EXPECT_EQ((payload[3] << 8) | payload[4], 40);
      EXPECT_EQ(payload[5], 3);  // Y, Cb, Cr
    }
  }
  EXPECT_EQ(count[0xE0], 1);  // JFIF
  EXPECT_EQ(count[0xC0], 1);  // baseline
  EXPECT_EQ(count[0xC2], 0);  // not progressive
  EXPECT_GE(count[0xDB], 1);
}

TEST(JpegRead, ColoursComeBackCloseWithAlphaZero) {
  const TBitmap32 original = SmoothImage(40, 30);
  const TBitmap32 back = DecodeJpeg(EncodeJpeg(original));
  ASSERT_EQ(back.Width(), 40);
  ASSERT_EQ(back.Height(), 30);
  EXPECT_TRUE(test::EveryAlphaIs(back, 0));
  int worst = 0;
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x)
      for (int shift = 0; shift < 24; shift += 8)
        worst = std::max(worst, std::abs(int((back.Pixel(x, y) >> shift) & 255) -
                                         int((original.Pixel(x, y) >> shift) & 255)));
  // At least one channel changed, but by no more than 6.
  EXPECT_GT(worst, 0);  // lossy
  EXPECT_LE(worst, 6);
}

TEST(JpegRead, GreyscaleGivesGreyPixels) {
  const TBitmap32 image = DecodeJpeg(GreyJpeg(16, 8));
  ASSERT_EQ(image.Width(), 16);
  for (int x = 0; x < 16; ++x) {
    const TColor32 c = image.Pixel(x, 3);
    EXPECT_EQ(c >> 24, 0u);
    EXPECT_EQ(RedComponent(c), GreenComponent(c));
    EXPECT_EQ(GreenComponent(c), BlueComponent(c));
    // The source ramp has x * 17 at column x; up to 8 of loss is allowed.
    EXPECT_NEAR(RedComponent(c), x * 17, 8);
  }
}

TEST(JpegRead, ArithmeticCodedFilesLoadHoweverFarTheyCompress) {
  // Arithmetic coding can spend far less than a bit on an 8 x 8 block.
  const Bytes file = GreyJpeg(2048, 2048, true);
  // 2048 x 2048 is 4,194,304 pixels, so the file must be under 8192 bytes. That is fewer than one
  // bit per 8 x 8 block.
  ASSERT_LT(file.size() * 512, 2048u * 2048u);
  TBitmap32 image;
  ASSERT_NO_THROW(image = DecodeJpeg(file));
  EXPECT_EQ(image.Width(), 2048);
  // Flat 128 grey comes back as 0x80 in each colour channel with alpha 0.
  EXPECT_EQ(image.Pixel(1024, 2000), 0x00808080u);
}

TEST(JpegRead, RefusesTruncatedForeignAndImplausibleFiles) {
  const Bytes good = EncodeJpeg(SmoothImage(16, 16));
  // Dropping the final two bytes removes the end marker, and libjpeg's "Premature end" message
  // must come through.
  EXPECT_THAT(ErrorOf([&] { DecodeJpeg(Bytes(good.begin(), good.end() - 2)); }), HasSubstr("Premature end"));
  EXPECT_THAT(ErrorOf([] { DecodeJpeg(Bytes{'B', 'M', 0, 0}); }), HasSubstr("not a JPEG"));
  // The frame header claims a size; the data could code a few thousand pixels.
  const auto claiming = [&](unsigned w, unsigned h) {
    Bytes file = good;
    for (std::size_t i = 2; i + 9 < file.size(); ++i) {
      if (file[i] == 0xFF && file[i + 1] == 0xC0) {
        file[i + 5] = static_cast<std::uint8_t>(h >> 8);
        file[i + 6] = static_cast<std::uint8_t>(h);
        file[i + 7] = static_cast<std::uint8_t>(w >> 8);
        file[i + 8] = static_cast<std::uint8_t>(w);
        break;
      }
    }
    return file;
  };
  // 65000 x 65000 is past the size limit, while 16384 x 16384 is within it but far more than the
  // small file could code.
  EXPECT_THAT(ErrorOf([&] { DecodeJpeg(claiming(65000, 65000)); }), HasSubstr("not supported"));
  EXPECT_THAT(ErrorOf([&] { DecodeJpeg(claiming(16384, 16384)); }), HasSubstr("far too small"));
}

TEST(JpegSamples, ProgressiveMetadataGreyAndCmykFilesLoad) {
  KORVEL_REQUIRE_FIXTURES("jpeg");
  const auto dir = test::FixturesDir() / "jpeg";
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    SCOPED_TRACE(entry.path().filename().string());
    TBitmap32 image;
    ASSERT_NO_THROW(LoadJpegFile(entry.path().string(), image));
    EXPECT_FALSE(image.Empty());
    EXPECT_TRUE(test::EveryAlphaIs(image, 0));
  }
  // The middle row of the grey sample must have equal red, green and blue in every pixel.
  TBitmap32 grey;
  LoadJpegFile((dir / "grey.jpg").string(), grey);
  for (int x = 0; x < grey.Width(); ++x) {
    const TColor32 c = grey.Pixel(x, grey.Height() / 2);
    ASSERT_TRUE(RedComponent(c) == GreenComponent(c) && GreenComponent(c) == BlueComponent(c));
  }
  // The CMYK sample is a red-to-blue ramp from top to bottom.
  TBitmap32 cmyk;
  LoadJpegFile((dir / "cmyk.jpg").string(), cmyk);
  const TColor32 top = cmyk.Pixel(cmyk.Width() / 2, 0), bottom = cmyk.Pixel(cmyk.Width() / 2, cmyk.Height() - 1);
  EXPECT_GT(RedComponent(top), 200);
  EXPECT_LT(BlueComponent(top), 60);
  EXPECT_GT(BlueComponent(bottom), 200);
  EXPECT_LT(RedComponent(bottom), 60);
}

}  // namespace
}  // namespace korvel
