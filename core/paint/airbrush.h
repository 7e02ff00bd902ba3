#pragma once
// The airbrush: a square stamp holding a shape in the brush colour on white,
// blended into a canvas with the intensity as weight; white is transparent.
// No randomness: the same stamp at the same place gives the same pixels.
#include <cstdint>
#include <functional>

#include "core/platform/bitmap.h"
#include "core/platform/canvas.h"
#include "core/platform/color.h"

namespace korvel {

enum TAirBrushShape {
  absRound,
  absSquare,
  absLeftSlash,
  absRightSlash,
  absHorizontal,
  absVertical,
  absSpray,
};

// A 32-bit millisecond tick counter that wraps; tests drive their own.
using MillisecondClock = std::function<std::uint32_t()>;
std::uint32_t SystemMilliseconds();

class TjvAirBrush {
 public:
  explicit TjvAirBrush(MillisecondClock clock = SystemMilliseconds);

  // Side of the stamp in pixels, 10 to 200; other values and the current one
  // are ignored. An accepted change rebuilds the stamp.
  int Size() const { return size_; }
  void SetSize(int size);
  // Colour of the shape; always rebuilds the stamp.
  TColor Color() const { return color_; }
  void SetColor(TColor color);
  // Blend weight in percent, 1 to 100; other values are ignored.
  int Intensity() const { return intensity_; }
  void SetIntensity(int intensity);
  // Always rebuilds the stamp.
  TAirBrushShape Shape() const { return shape_; }
  void SetShape(TAirBrushShape shape);
  // Milliseconds that must pass between two stamps of a drag.
  int Interval() const { return interval_; }
  void SetInterval(int interval) { interval_ = interval; }

  // Lays one stamp centred on (x, y); clipped to the canvas.
  void Draw(TCanvas& canvas, int x, int y);
  // True when more than Interval() ms passed since it last returned true (or
  // since construction); then the interval starts again.
  bool CanDraw();

  // The current stamp, Size() x Size(), 24-bit.
  const TBitmap& Stamp() const { return stamp_; }

 private:
  void BuildStamp();

  MillisecondClock clock_;
  int size_ = 40;
  TColor color_ = clBlack;
  int intensity_ = 10;
  TAirBrushShape shape_ = absRound;
  int interval_ = 100;
  TBitmap stamp_{TPixelFormat::pf24bit};
  std::uint32_t lastStamp_ = 0;
};

// round((100 - intensity) / 100 * under + intensity / 100 * stamp), halves to
// even, computed exactly.
std::uint8_t AirBrushBlend(int under, int stamp, int intensity);

}  // namespace korvel
