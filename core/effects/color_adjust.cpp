/*
 * Implements the colour dialogs' per-channel operations on 24-bit bitmaps (AdjustRGB also on
 * 32-bit ones) and the 32-bit invert. Most of them build a 256-entry table per channel once, then
 * map every colour byte through it, with the rows split by ParallelRows. RotateColors instead
 * repacks each pixel's three bytes.
 */
#include "core/effects/color_adjust.h"

#include <array>

#include "core/effects/parallel_rows.h"

namespace korvel {

namespace {

using ByteTable = std::array<std::uint8_t, 256>;

// Applies a per-channel table to every colour byte of a 24-bit image. The
// operations below depend only on the channel's own value, so one table of
// 256 results stands for the arithmetic.
void ApplyChannelTables(TBitmap& image, const ByteTable& blue, const ByteTable& green, const ByteTable& red) {
  const int w = image.Width();
  ParallelRows(image.Height(), image.Width() * 1LL * image.Height(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* p = image.ScanLine(y);
      for (int x = 0; x < w; ++x, p += 3) {
        p[0] = blue[p[0]];
        p[1] = green[p[1]];
        p[2] = red[p[2]];
      }
    }
  });
}

void EnsureFormat24(TBitmap& image) { image.SetPixelFormat(TPixelFormat::pf24bit); }

ByteTable ScreenTable(int slider) {
  ByteTable t{};
  // Slider 0 still lifts 0 to 1, since 255 * 255 >> 8 is 254; slider 255 maps every value to 255.
  for (int v = 0; v < 256; ++v) t[v] = static_cast<std::uint8_t>(255 - (((255 - v) * (255 - slider)) >> 8));
  return t;
}

}  // namespace

void RotateColors(TBitmap& image, int count) {
  EnsureFormat24(image);
  // Example count 8: blue takes the old green, green the old red and red the old blue.
  const int bits = count > 0 ? count % 24 : 0;
  if (bits == 0) return;
  const int w = image.Width();
  ParallelRows(image.Height(), w * 1LL * image.Height(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* p = image.ScanLine(y);
      for (int x = 0; x < w; ++x, p += 3) {
        // Blue is the most significant byte of the packed value.
        const std::uint32_t v = (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) | p[2];
        // Bits shifted out at the top come back in at the bottom; the mask drops anything above
        // bit 23.
        const std::uint32_t r = ((v << bits) | (v >> (24 - bits))) & 0xFFFFFFu;
        p[2] = static_cast<std::uint8_t>(r);
        p[1] = static_cast<std::uint8_t>(r >> 8);
        p[0] = static_cast<std::uint8_t>(r >> 16);
      }
    }
  });
}

TBitmap AdjustRGB(const TBitmap& source, int red, int green, int blue) {
  const ByteTable tr = ScreenTable(ClampByte(red));
  const ByteTable tg = ScreenTable(ClampByte(green));
  const ByteTable tb = ScreenTable(ClampByte(blue));
  TBitmap in24;
  const TBitmap* src = &source;
  // Only 8-bit sources are copied and converted; 24- and 32-bit sources are read as they are,
  // stepping by their own pixel size.
  if (source.PixelFormat() == TPixelFormat::pf8bit) {
    in24 = source;
    EnsureFormat24(in24);
    src = &in24;
  }
  const TPixelFormat format = src->PixelFormat();
  const int bpp = BytesPerPixel(format);
  TBitmap result(format);
  result.SetSize(src->Width(), src->Height());
  const int w = src->Width();
  ParallelRows(src->Height(), w * 1LL * src->Height(), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const std::uint8_t* in = src->ScanLine(y);
      std::uint8_t* out = result.ScanLine(y);
      // Only the first three bytes of each pixel are written here.
      for (int x = 0; x < w; ++x, in += bpp, out += bpp) {
        out[0] = tb[in[0]];
        out[1] = tg[in[1]];
        out[2] = tr[in[2]];
      }
    }
  });
  return result;
}

void AdjustContrast(TBitmap& image, int amount) {
  EnsureFormat24(image);
  ByteTable t{};
  for (int v = 0; v < 256; ++v) {
    const int d = v > 127 ? v - 127 : 127 - v;
    // Truncates toward zero: amount -128 and v = 255 give d = 128 and f = -64, so 191; amount -255
    // sends every value to 127.
    const int f = static_cast<int>(static_cast<long long>(d) * amount / 255);
    t[v] = ClampByte(v > 127 ? v + f : v - f);
  }
  ApplyChannelTables(image, t, t, t);
}

void AdjustDarkness(TBitmap& image, int amount) {
  EnsureFormat24(image);
  ByteTable t{};
  for (int v = 0; v < 256; ++v) {
    // Negative amounts lighten: amount -255 doubles v, so 200 becomes 400 and clamps to 255.
    const long long r = v - static_cast<long long>(v) * amount / 255;
    t[v] = static_cast<std::uint8_t>(r > 255 ? 255 : r < 0 ? 0 : r);
  }
  ApplyChannelTables(image, t, t, t);
}

void InvertColors(TBitmap32& image) {
  TColor32* p = image.Bits();
  const long long n = image.PixelCount();
  for (long long i = 0; i < n; ++i) p[i] = ~p[i];
}

}  // namespace korvel
