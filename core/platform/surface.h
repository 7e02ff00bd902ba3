#pragma once
// A view of a pixel buffer that the canvas draws into. Rows are top first.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/platform/color.h"

namespace korvel {

enum class TPixelFormat { pf8bit, pf24bit, pf32bit };

constexpr int BytesPerPixel(TPixelFormat f) {
  return f == TPixelFormat::pf8bit ? 1 : f == TPixelFormat::pf24bit ? 3 : 4;
}

struct PixelSurface {
  std::uint8_t* Bits = nullptr;
  int Width = 0;
  int Height = 0;
  std::ptrdiff_t Stride = 0;  // bytes from one row to the next
  TPixelFormat Format = TPixelFormat::pf32bit;
  const TColor32* Palette = nullptr;  // pf8bit only
  int PaletteSize = 0;

  std::uint8_t* Row(int y) const { return Bits + Stride * y; }
};

// A pixel as a TColor32: all four bytes of a 32-bit surface; alpha 0 from
// 24 bits and from a palette (an index past the palette reads as 0).
inline TColor32 LoadSurfacePixel(const PixelSurface& s, int x, int y) {
  const std::uint8_t* row = s.Row(y);
  switch (s.Format) {
    case TPixelFormat::pf32bit: {
      TColor32 v;
      std::memcpy(&v, row + 4 * x, 4);
      return v;
    }
    case TPixelFormat::pf24bit:
      return (TColor32{row[3 * x + 2]} << 16) | (TColor32{row[3 * x + 1]} << 8) | row[3 * x];
    case TPixelFormat::pf8bit:
      return row[x] < s.PaletteSize ? s.Palette[row[x]] & 0x00FFFFFFu : 0;
  }
  return 0;
}

// Anything a canvas can draw into: the document buffer and platform bitmaps.
class CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  virtual PixelSurface Surface() = 0;
};

}  // namespace korvel
