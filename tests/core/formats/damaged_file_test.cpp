// Every reader against cut and corrupted copies of small valid files: a clear
// error or a sound image, never a crash or a stray read (the sanitizer build
// runs these too).
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/formats/bmp.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"
#include "tests/core/formats/test_bytes.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::Bytes;

struct Reader {
  const char* name;
  std::function<TBitmap32(const Bytes&)> decode;
  Bytes valid;
  // Prefixes at least this long still give an image (TGA keeps what a short
  // file holds); shorter ones, and all of the other formats', are errors.
  std::size_t shortestLoadablePrefix = SIZE_MAX;
};

Bytes RunLengthBmp() {
  Bytes b = {'B', 'M', 0, 0, 0, 0, 0, 0, 0, 0, 62, 0, 0, 0};
  for (std::uint32_t v : {40u, 3u, 2u}) test::Put32(b, v);
  test::Put16(b, 1);
  test::Put16(b, 8);
  for (std::uint32_t v : {1u, 0u, 0u, 0u, 2u, 0u}) test::Put32(b, v);
  b.insert(b.end(), {0, 0, 0xFF, 0, 0xFF, 0, 0, 0});  // two colours
  b.insert(b.end(), {3, 1, 0, 0, 0, 3, 0, 1, 1, 0, 0, 1});
  return b;
}

Bytes RunLengthTga() {
  Bytes b = {0, 1, 9, 0, 0, 2, 0, 24, 0, 0, 0, 0, 4, 0, 2, 0, 8, 0};
  b.insert(b.end(), {0, 0, 255, 255, 0, 0});      // colour map: red, blue
  b.insert(b.end(), {0x84, 1, 0x02, 0, 1, 0});  // a run across the row end, then raw indices
  return b;
}

std::vector<Reader> Readers() {
  TBitmap bitmap(TPixelFormat::pf8bit);
  bitmap.Palette() = {0x102030, 0x405060};
  bitmap.SetSize(4, 2);
  const auto bmp = [](const Bytes& b) { return DecodeBmp(b); };
  return {
      {"BMP 32-bit", bmp, EncodeBmp(test::NoiseImage(4, 3))},
      {"BMP 8-bit", bmp, EncodeBmp(bitmap)},
      {"BMP run-length", bmp, RunLengthBmp()},
      {"PNG", [](const Bytes& b) { return DecodePng(b); }, EncodePng(test::NoiseImage(5, 4))},
      {"JPEG", [](const Bytes& b) { return DecodeJpeg(b); }, EncodeJpeg(test::NoiseImage(9, 7))},
      {"TGA", [](const Bytes& b) { TTarga t; t.LoadFromStream(b); return t.TakeColorBitmap(); },
       EncodeTga(test::NoiseImage(3, 2)), 19},
      {"TGA run-length", [](const Bytes& b) { TTarga t; t.LoadFromStream(b); return t.TakeColorBitmap(); },
       RunLengthTga(), 25},
  };
}

TEST(DamagedFiles, EveryPrefixOfAValidFileIsAnErrorOrAShortImage) {
  for (const Reader& r : Readers()) {
    SCOPED_TRACE(r.name);
    const TBitmap32 whole = r.decode(r.valid);
    for (std::size_t n = 0; n < r.valid.size(); ++n) {
      const Bytes prefix(r.valid.begin(), r.valid.begin() + n);
      if (n < r.shortestLoadablePrefix) {
        EXPECT_NE(test::ErrorOf([&] { r.decode(prefix); }), "") << "prefix of " << n << " bytes";
      } else {
        const TBitmap32 image = r.decode(prefix);
        EXPECT_EQ(image.Width(), whole.Width());
        EXPECT_EQ(image.Height(), whole.Height());
      }
    }
  }
}

TEST(DamagedFiles, FlippedBytesGiveAnErrorOrAnImage) {
  std::mt19937 rng(42);
  for (const Reader& r : Readers()) {
    SCOPED_TRACE(r.name);
    int failures = 0, images = 0;
    const auto attempt = [&](const Bytes& damaged) {
      try {
        const TBitmap32 image = r.decode(damaged);
        ++images;
        EXPECT_FALSE(image.Empty());
      } catch (const std::exception& e) {
        ++failures;
        EXPECT_STRNE(e.what(), "");
      }
    };
    for (std::size_t i = 0; i < r.valid.size(); ++i) {
      Bytes damaged = r.valid;
      damaged[i] ^= 0xFF;
      attempt(damaged);
    }
    for (int trial = 0; trial < 300; ++trial) {
      Bytes damaged = r.valid;
      for (int k = 0; k < 4; ++k) damaged[rng() % damaged.size()] = static_cast<std::uint8_t>(rng());
      attempt(damaged);
    }
    EXPECT_GT(failures, 0);  // the damage was seen at least sometimes
  }
}

}  // namespace
}  // namespace korvel
