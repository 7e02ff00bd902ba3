#pragma once
// The 5 x 5 convolution of the special effects engine.
#include <array>
#include <cstdint>

#include "core/platform/bitmap32.h"

namespace korvel {

// Weight k belongs to the pixel offset (k % 5 - 2, k / 5 - 2): row by row as
// the kernel lies over the image, weight 12 for the pixel itself.
using TConvolutionWeights = std::array<std::int32_t, 25>;

constexpr int kMinDivider = 1;
constexpr int kMaxDivider = 255;

// The divider brought into 1..255.
constexpr int ClampDivider(long long divider) {
  return static_cast<int>(divider < kMinDivider ? kMinDivider : divider > kMaxDivider ? kMaxDivider : divider);
}

// In place on a 32-bit image: every pixel at least two pixels from each edge
// becomes, per channel, clamp(trunc(sum of weight x neighbour / divider)) with
// alpha 255; the sums read a copy of the original, accumulate in signed 32
// bits (wrapping past them) and the divider is first brought into 1..255. The
// two-pixel border keeps its pixels, alpha included; an image under 5 x 5 is
// not changed.
void Convolve5x5(const TConvolutionWeights& weights, int divider, TBitmap32& image);

}  // namespace korvel
