#pragma once
// A view of a pixel buffer that the canvas draws into. Rows are top first.
#include <cstddef>
#include <cstdint>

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

// Anything a canvas can draw into: the document buffer and platform bitmaps.
class CanvasTarget {
 public:
  virtual ~CanvasTarget() = default;
  virtual PixelSurface Surface() = 0;
};

}  // namespace korvel
