/*
 * Builds and reads small 24-bit bitmaps for the effect tests, storing each pixel as three bytes in
 * blue, green, red order along a scan line. Image24 fills every pixel, Row24 makes a one-row image
 * from a list, and PixelAt and SetPixelAt read or write a single pixel as Rgb.
 */
#pragma once
// Small 24-bit working copies for the effect tests.
#include <cstdint>
#include <initializer_list>
#include <ostream>

#include "core/platform/bitmap.h"

namespace korvel::test {

struct Rgb {
  // Channels are ints so values print as numbers and compare directly; the writers cast them to
  // bytes when storing.
  int R = 0, G = 0, B = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.R << ", " << c.G << ", " << c.B << ")";
  }
};

inline TBitmap Image24(int w, int h, Rgb fill = {}) {
  TBitmap image(TPixelFormat::pf24bit);
  image.SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Every pixel is written, so the image does not depend on what SetSize leaves in the new
      // rows.
      std::uint8_t* p = image.ScanLine(y) + 3 * x;
      p[0] = static_cast<std::uint8_t>(fill.B);
      p[1] = static_cast<std::uint8_t>(fill.G);
      p[2] = static_cast<std::uint8_t>(fill.R);
    }
  return image;
}

// One row of the given pixels.
inline TBitmap Row24(std::initializer_list<Rgb> pixels) {
  TBitmap image = Image24(static_cast<int>(pixels.size()), 1);
  int x = 0;
  for (const Rgb& c : pixels) {
    std::uint8_t* p = image.ScanLine(0) + 3 * x++;
    p[0] = static_cast<std::uint8_t>(c.B);
    p[1] = static_cast<std::uint8_t>(c.G);
    p[2] = static_cast<std::uint8_t>(c.R);
  }
  return image;
}

inline Rgb PixelAt(const TBitmap& image, int x, int y) {
  const std::uint8_t* p = image.ScanLine(y) + 3 * x;
  // The bytes are read back in reverse, so the result is red, green, blue.
  return {p[2], p[1], p[0]};
}

inline void SetPixelAt(TBitmap& image, int x, int y, Rgb c) {
  std::uint8_t* p = image.ScanLine(y) + 3 * x;
  p[0] = static_cast<std::uint8_t>(c.B);
  p[1] = static_cast<std::uint8_t>(c.G);
  p[2] = static_cast<std::uint8_t>(c.R);
}

}  // namespace korvel::test
