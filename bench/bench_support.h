#pragma once
// The image every benchmark works on.
#include <cstddef>

#include "core/platform/bitmap32.h"

namespace korvel::bench {

constexpr int kWidth = 4000;
constexpr int kHeight = 3000;
constexpr std::size_t kPixels = std::size_t{kWidth} * kHeight;

// A 4000 x 3000 image with varied, deterministic content.
TBitmap32 SampleImage();

}  // namespace korvel::bench
