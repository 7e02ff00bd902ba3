// One round trip through each format's file routines: save, load, compare.
#include <gtest/gtest.h>

#include <functional>

#include "core/formats/bmp.h"
#include "core/formats/jpeg.h"
#include "core/formats/png.h"
#include "core/formats/tga.h"
#include "tests/support/fixtures.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

// One entry per format; each lambda puts its save or load function behind the same argument order
// of file, image and progress.
struct Format {
  const char* ext;
  std::function<void(const std::string&, const TBitmap32&, const ProgressCallback&)> save;
  std::function<void(const std::string&, TBitmap32&, const ProgressCallback&)> load;
  int tolerance;  // largest colour-channel difference allowed
  // In use: BMP keeps alpha (-1), PNG loads everything opaque (255), and TGA and JPEG load alpha
  // 0.
  int alpha;      // alpha every loaded pixel gets; -1: the saved alpha comes back
};

const std::vector<Format>& Formats() {
  // A function-local static builds the table once, on first call.
  static const std::vector<Format> formats = {
      {"bmp", [](const std::string& f, const TBitmap32& i, const ProgressCallback& p) { SaveBmpFile(i, f, p); },
       [](const std::string& f, TBitmap32& i, const ProgressCallback& p) { LoadBmpFile(f, i, p); }, 0, -1},
      {"png", [](const std::string& f, const TBitmap32& i, const ProgressCallback& p) { SavePngFile(f, i, p); },
       [](const std::string& f, TBitmap32& i, const ProgressCallback& p) { LoadPngFile(f, i, p); }, 0, 255},
      {"tga", [](const std::string& f, const TBitmap32& i, const ProgressCallback& p) { SaveTgaFile(f, i, p); },
       [](const std::string& f, TBitmap32& i, const ProgressCallback& p) { LoadTgaFile(f, i, p); }, 0, 0},
      {"jpg", [](const std::string& f, const TBitmap32& i, const ProgressCallback& p) { SaveJpegFile(f, i, p); },
       [](const std::string& f, TBitmap32& i, const ProgressCallback& p) { LoadJpegFile(f, i, p); }, 6, 0},
  };
  return formats;
}

// Smooth colours (JPEG's case) with noise in the low bits and in alpha.
TBitmap32 Sample(int w, int h) {
  // Only two parts of the noise are kept: its top byte as alpha and its two lowest bits added to
  // blue.
  TBitmap32 image = test::NoiseImage(w, h, 7);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const TColor32 noise = image.Pixel(x, y);
      // Red is a horizontal gradient and green a vertical one; for a width or height of 1 the
      // gradient is always 0.
      image.SetPixel(x, y,
                     (noise & 0xFF000000) | Color32(static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                                                    static_cast<std::uint8_t>(100 + (noise & 3)), 0));
    }
  return image;
}

void ExpectRoundTrip(const Format& f, const TBitmap32& original) {
  SCOPED_TRACE(std::string(f.ext) + " " + std::to_string(original.Width()) + " x " + std::to_string(original.Height()));
  // Every call writes to the same path for a given format, so each round trip overwrites the
  // previous file.
  const std::string path = (test::TempDir("round-trip") / (std::string("image.") + f.ext)).string();
  // Progress only ever grows and ends at the whole.
  struct Track {
    double last = 0;
    bool backwards = false;
    // The lambda captures this, so each Track must outlive the save or load that calls it; here
    // both live until the function returns.
    ProgressCallback callback() {
      return [this](double v) {
        backwards |= v < last;
        last = v;
      };
    }
  } saving, loading;
  f.save(path, original, saving.callback());
  TBitmap32 back;
  f.load(path, back, loading.callback());
  EXPECT_FALSE(saving.backwards || loading.backwards);
  // If a callback is never called, last stays 0 and these checks fail.
  EXPECT_DOUBLE_EQ(saving.last, 1.0);
  EXPECT_DOUBLE_EQ(loading.last, 1.0);
  ASSERT_EQ(back.Width(), original.Width());
  ASSERT_EQ(back.Height(), original.Height());
  int worstColour = 0, wrongAlpha = 0;
  for (int y = 0; y < back.Height(); ++y)
    for (int x = 0; x < back.Width(); ++x) {
      const TColor32 a = original.Pixel(x, y), b = back.Pixel(x, y);
      // Shifts 0, 8 and 16 cover blue, green and red; the alpha byte is checked separately.
      for (int shift = 0; shift < 24; shift += 8)
        worstColour = std::max(worstColour, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
      // With -1 the loaded alpha must equal the saved one; otherwise it must equal the format's
      // fixed value.
      wrongAlpha += AlphaComponent(b) != (f.alpha < 0 ? AlphaComponent(a) : f.alpha);
    }
  EXPECT_LE(worstColour, f.tolerance);
  EXPECT_EQ(wrongAlpha, 0);
}

TEST(RoundTrip, EveryFormatGivesBackWhatItKeeps) {
  for (const Format& f : Formats()) {
    ExpectRoundTrip(f, Sample(1, 1));
    // A 67 by 33 size makes 24-bit rows end off a four-byte boundary and leaves part-filled JPEG
    // blocks.
    ExpectRoundTrip(f, Sample(67, 33));  // odd sizes: row padding, partial blocks
  }
}

TEST(RoundTrip, NoiseComesBackExactFromTheLosslessFormats) {
  // Only formats with tolerance 0 get the noise image: BMP, PNG and TGA.
  for (const Format& f : Formats())
    if (f.tolerance == 0) ExpectRoundTrip(f, test::NoiseImage(31, 17, 3));
}

}  // namespace
}  // namespace korvel
