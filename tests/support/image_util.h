/*
 * Builds deterministic noise images and compares or counts pixels exactly, alpha byte included.
 */
#pragma once
// Small helpers for pixel tests.
#include <cstdint>
#include <random>

#include "core/platform/bitmap32.h"

namespace korvel::test {

// An image of deterministic noise, alpha bytes included.
inline TBitmap32 NoiseImage(int w, int h, std::uint32_t seed = 1) {
  TBitmap32 image(w, h);
  // The same seed and size always give the same image, so tests can build it again to compare.
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.SetPixel(x, y, static_cast<TColor32>(rng()));
  return image;
}

inline bool SamePixels(const TBitmap32& a, const TBitmap32& b) {
  // Images of different sizes never compare equal.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x)
      if (a.Pixel(x, y) != b.Pixel(x, y)) return false;
  return true;
}

inline int CountPixels(const TBitmap32& image, TColor32 value) {
  int n = 0;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x) n += image.Pixel(x, y) == value;
  return n;
}

}  // namespace korvel::test
