#pragma once
// Figure geometry as sets of horizontal pixel runs. The canvas builds a figure
// as runs, then paints each pixel once, which keeps invert mode reversible.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "core/platform/geometry.h"

namespace korvel::raster {

// Pixels X0..X1-1 of row Y.
struct Span {
  int Y = 0;
  int X0 = 0;
  int X1 = 0;
  friend bool operator==(const Span&, const Span&) = default;
};

// A set of pixels kept as sorted, non-overlapping, non-touching runs.
class SpanSet {
 public:
  void Add(int y, int x0, int x1) {
    if (x1 > x0) spans_.push_back({y, x0, x1});
    normalized_ = false;
  }
  void Add(const SpanSet& other);
  // Pixels of this set that are not in other.
  SpanSet Minus(const SpanSet& other) const;
  // Every pixel grown into a square of side width (a thick pen).
  SpanSet Dilated(int width) const;
  const std::vector<Span>& Spans() const;
  bool Contains(int x, int y) const;
  long long PixelCount() const;

 private:
  void Normalize() const;
  mutable std::vector<Span> spans_;
  mutable bool normalized_ = true;
};

// Only rows Clip.Top..Clip.Bottom-1 are produced by the builders below;
// columns are left to the caller's clipping.

// Calls pixel(x, y) for every pixel of the one-pixel line from a to b inside
// clip, in order from a, b excluded: one pixel per step along the longer
// axis, the other coordinate start + i * d / n rounded half away from zero,
// so a line turned half a turn covers the turned pixels.
template <class Pixel>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& clip, Pixel&& pixel);

// The same line as runs.
void AddLine(SpanSet& out, TPoint a, TPoint b, const TRect& clip);

// Outline and interior of the rectangle box (ordered, right and bottom
// excluded) for a one-pixel pen.
void AddRectangle(SpanSet& outline, SpanSet& interior, const TRect& box, const TRect& clip);

// The ellipse inscribed in box: the pixels whose centres lie in it, at least
// the middle pixel(s) of every row and the whole middle row(s), outline one pixel thick and 8-connected,
// interior the pixels between the outline's runs. Symmetric about both axes.
void AddEllipse(SpanSet& outline, SpanSet& interior, const TRect& box, const TRect& clip);

// Closed polygon: outline are the edges' lines, area the pixels whose centres
// lie inside (even-odd rule) together with the outline.
void AddPolygon(SpanSet& outline, SpanSet& area, std::span<const TPoint> points, const TRect& clip);

template <class Pixel>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& clip, Pixel&& pixel) {
  using i64 = std::int64_t;
  const i64 dx = i64{b.X} - a.X, dy = i64{b.Y} - a.Y;
  const i64 n = std::max(std::abs(dx), std::abs(dy));
  if (n == 0 || clip.IsEmpty()) return;
  const bool xMajor = std::abs(dx) >= std::abs(dy);
  const i64 start = xMajor ? a.X : a.Y;
  const i64 minorStart = xMajor ? a.Y : a.X;
  const i64 d = xMajor ? dy : dx;
  const i64 step = (xMajor ? dx : dy) > 0 ? 1 : -1;
  const i64 lo = xMajor ? clip.Left : clip.Top, hi = (xMajor ? clip.Right : clip.Bottom) - 1;
  const i64 minorLo = xMajor ? clip.Top : clip.Left, minorHi = (xMajor ? clip.Bottom : clip.Right) - 1;
  // Steps whose major coordinate lies inside the clip range.
  const i64 i0 = std::max<i64>(step > 0 ? lo - start : start - hi, 0);
  const i64 i1 = std::min<i64>(step > 0 ? hi - start : start - lo, n - 1);
  if (i0 > i1) return;
  // round(i * |d| / n), halves up, kept as quotient q and remainder r of
  // (2 i |d| + n) / 2n, advanced by 2 |d| per step.
  const i64 ad = std::abs(d), twoN = 2 * n;
  const __int128 first = static_cast<__int128>(2) * i0 * ad + n;
  i64 q = static_cast<i64>(first / twoN), r = static_cast<i64>(first % twoN);
  const i64 sign = d < 0 ? -1 : 1;
  for (i64 i = i0; i <= i1; ++i) {
    const i64 major = start + i * step;
    const i64 minor = minorStart + sign * q;
    if (minor >= minorLo && minor <= minorHi) {
      if (xMajor) {
        pixel(static_cast<int>(major), static_cast<int>(minor));
      } else {
        pixel(static_cast<int>(minor), static_cast<int>(major));
      }
    }
    r += 2 * ad;
    if (r >= twoN) {
      r -= twoN;
      ++q;
    }
  }
}

}  // namespace korvel::raster
