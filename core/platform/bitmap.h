#pragma once
// The platform bitmap: 8-bit with a palette, 24-bit (blue, green, red bytes)
// or 32-bit (the four bytes of a TColor32). Rows are top first, packed.
// Changing the format converts the pixels: 32 to 24 drops alpha, 24 or 8 to 32
// gives alpha 0, and to 8 bits each pixel takes the nearest palette entry.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/platform/canvas.h"
#include "core/platform/color.h"
#include "core/platform/surface.h"

namespace korvel {

class TBitmap final : public CanvasTarget {
 public:
  TBitmap() = default;
  explicit TBitmap(TPixelFormat format) : format_(format) {}
  TBitmap(const TBitmap& other);
  TBitmap& operator=(const TBitmap& other);
  ~TBitmap() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  TPixelFormat PixelFormat() const { return format_; }
  void SetPixelFormat(TPixelFormat format);
  // New size; every byte becomes 0. Throws when too large.
  void SetSize(int width, int height);

  std::ptrdiff_t Stride() const { return static_cast<std::ptrdiff_t>(width_) * BytesPerPixel(format_); }
  std::uint8_t* ScanLine(int y) { return bytes_.data() + Stride() * y; }
  const std::uint8_t* ScanLine(int y) const { return bytes_.data() + Stride() * y; }

  // pf8bit: up to 256 entries, each 0x00RRGGBB.
  std::vector<TColor32>& Palette() { return palette_; }
  const std::vector<TColor32>& Palette() const { return palette_; }

  // The pixel as a TColor32 (alpha 0 unless the format is 32-bit).
  TColor32 Pixel32(int x, int y) const;
  // Row y as Width() TColor32 values, by the same rule.
  void ReadRow32(int y, TColor32* out) const;

  TCanvas& Canvas();
  PixelSurface Surface() override;

 private:
  int width_ = 0;
  int height_ = 0;
  TPixelFormat format_ = TPixelFormat::pf24bit;
  std::vector<std::uint8_t> bytes_;
  std::vector<TColor32> palette_;
  std::unique_ptr<TCanvas> canvas_;
};

// Index of the entry nearest to rgb (0x00RRGGBB) by squared distance, the
// first on ties; 0 for an empty palette.
int NearestPaletteIndex(const TColor32* palette, int count, TColor32 rgb);

}  // namespace korvel
