/*
 * Stores the platform bitmap as one packed byte vector plus an optional palette, and creates a
 * canvas on demand. Conversions go through rows of TColor32: ReadRow32 decodes a row in the
 * current format, and SetPixelFormat re-encodes it into a new buffer, using NearestPaletteIndex
 * for 8 bits. Surface describes the bytes and palette for surface routines such as
 * LoadSurfacePixel.
 */
#include "core/platform/bitmap.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "core/platform/bitmap32.h"

namespace korvel {

// The canvas is not copied; the copy builds its own on its first Canvas() call.
TBitmap::TBitmap(const TBitmap& other)
    : width_(other.width_),
      height_(other.height_),
      format_(other.format_),
      bytes_(other.bytes_),
      palette_(other.palette_) {}

// The existing canvas_ stays, since it is tied to this object.
TBitmap& TBitmap::operator=(const TBitmap& other) {
  if (this != &other) {
    bytes_ = other.bytes_;
    palette_ = other.palette_;
    width_ = other.width_;
    height_ = other.height_;
    format_ = other.format_;
  }
  return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height) {
  // Throws before any member changes, so a rejected size leaves the bitmap as it was; format and
  // palette are kept.
  CheckImageSize(width, height);
  std::vector<std::uint8_t> fresh(static_cast<std::size_t>(width) * height * BytesPerPixel(format_));
  bytes_.swap(fresh);
  width_ = width;
  height_ = height;
}

// Only a strictly smaller distance replaces the best, so ties keep the earlier entry, and an exact
// match stops the search. Example: entries 0x000000 and 0xFF0000 against 0x800000 give 16384 and
// 16129, so the result is 1.
int NearestPaletteIndex(const TColor32* palette, int count, TColor32 rgb) {
  int best = 0;
  // -1 marks that no entry has been seen yet, which also makes an empty palette return 0.
  long bestDistance = -1;
  for (int i = 0; i < count; ++i) {
    const long dr = long{RedComponent(palette[i])} - RedComponent(rgb);
    const long dg = long{GreenComponent(palette[i])} - GreenComponent(rgb);
    const long db = long{BlueComponent(palette[i])} - BlueComponent(rgb);
    const long d = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
      if (d == 0) break;
    }
  }
  return best;
}

TColor32 TBitmap::Pixel32(int x, int y) const {
  // The surface only reads here.
  return LoadSurfacePixel(const_cast<TBitmap*>(this)->Surface(), x, y);
}

void TBitmap::ReadRow32(int y, TColor32* out) const {
  const std::uint8_t* row = ScanLine(y);
  switch (format_) {
    case TPixelFormat::pf32bit:
      std::memcpy(out, row, static_cast<std::size_t>(width_) * 4);
      break;
    case TPixelFormat::pf24bit:
      for (int x = 0; x < width_; ++x, row += 3)
        out[x] = (TColor32{row[2]} << 16) | (TColor32{row[1]} << 8) | row[0];
      break;
    case TPixelFormat::pf8bit:
      for (int x = 0; x < width_; ++x) out[x] = Pixel32(x, y);
      break;
  }
}

void TBitmap::SetPixelFormat(TPixelFormat format) {
  if (format == format_) return;
  // An empty bitmap may switch to 8 bits without a palette, because no pixel needs an index.
  if (format == TPixelFormat::pf8bit && palette_.empty() && !Empty())
    throw std::logic_error("Converting to 8 bits needs a palette");
  const int bpp = BytesPerPixel(format);
  std::vector<std::uint8_t> fresh(static_cast<std::size_t>(width_) * height_ * bpp);
  std::vector<TColor32> row(static_cast<std::size_t>(width_));
  for (int y = 0; y < height_; ++y) {
    std::uint8_t* out = fresh.data() + static_cast<std::size_t>(y) * width_ * bpp;
    // format_ still names the old format here, so ReadRow32 decodes the old bytes. It is updated
    // only after the swap, and until then the old buffer stays intact.
    ReadRow32(y, row.data());
    if (format == TPixelFormat::pf32bit) {
      std::memcpy(out, row.data(), row.size() * 4);  // alpha 0 from the smaller formats
      continue;
    }
    for (int x = 0; x < width_; ++x) {
      const TColor32 c = row[x];
      switch (format) {
        case TPixelFormat::pf8bit:
          out[x] = static_cast<std::uint8_t>(NearestPaletteIndex(palette_.data(), static_cast<int>(palette_.size()), c));
          break;
        case TPixelFormat::pf24bit:
          out[3 * x] = BlueComponent(c);
          out[3 * x + 1] = GreenComponent(c);
          out[3 * x + 2] = RedComponent(c);
          break;
        case TPixelFormat::pf32bit:
          break;  // copied whole above
      }
    }
  }
  bytes_.swap(fresh);
  format_ = format;
}

TCanvas& TBitmap::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

PixelSurface TBitmap::Surface() {
  PixelSurface s;
  s.Bits = bytes_.data();
  s.Width = width_;
  s.Height = height_;
  s.Stride = Stride();
  s.Format = format_;
  s.Palette = palette_.data();
  // A palette longer than 256 entries is reported to the surface as 256.
  s.PaletteSize = static_cast<int>(std::min<std::size_t>(palette_.size(), 256));
  return s;
}

}  // namespace korvel
