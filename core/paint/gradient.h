#pragma once
// Colour blends painted with one-pixel lines and outlines on a canvas.
#include <cstdint>

#include "core/platform/canvas.h"
#include "core/platform/color.h"
#include "core/platform/geometry.h"

namespace korvel {

// Gradient kinds: 0 horizontal, 1 vertical, 2 diagonal, 3 concentric
// rectangles, 4 concentric ellipses.
enum : std::uint8_t {
  gkHorizontal = 0,
  gkVertical = 1,
  gkDiagonal = 2,
  gkRectangle = 3,
  gkEllipse = 4,
};

class TGradient {
 public:
  // Blends from colour a to colour b (Windows colour values) over rect.
  // Nothing is drawn without a canvas, for an empty rect or a kind above 4.
  // Leaves the canvas pen and brush as its last step set them.
  void Paint(TCanvas* canvas, const TRect& rect, std::uint8_t kind, TColor a, TColor b);
};

// The colour at position p between start s (colour a) and end e (colour b):
// a at or before s, b at or after e, otherwise each channel moves from a
// towards b by the fraction, truncated towards a. Top byte 0.
TColor GradientColorAt(long long p, long long s, long long e, TColor a, TColor b);

}  // namespace korvel
