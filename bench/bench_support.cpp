/*
 * Builds the one image every benchmark shares: a linear congruential generator seeded with 12345
 * adds 0 to 7 of noise to a red ramp, beside green and blue ramps, so every call yields identical
 * opaque pixels.
 */
#include "bench/bench_support.h"

namespace korvel::bench {

TBitmap32 SampleImage() {
  TBitmap32 image(kWidth, kHeight);
  std::uint32_t state = 12345;
  for (int y = 0; y < kHeight; ++y) {
    TColor32* row = image.ScanLine(y);
    for (int x = 0; x < kWidth; ++x) {
      state = state * 1664525u + 1013904223u;
      // Smooth areas with some noise, like a photograph.
      row[x] = Color32(static_cast<std::uint8_t>(x / 16 + (state >> 29)), static_cast<std::uint8_t>(y / 12),
                       static_cast<std::uint8_t>((x + y) / 28), 255);
    }
  }
  return image;
}

}  // namespace korvel::bench
