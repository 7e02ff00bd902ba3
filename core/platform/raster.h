#pragma once
// Figure geometry as sets of horizontal pixel runs. The canvas builds a figure
// as runs, then paints each pixel once, which keeps invert mode reversible.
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

// A one-pixel line from a to b, b excluded. Ties round away from the start
// line's axis symmetrically, so a line turned half a turn covers the turned
// pixels.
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

}  // namespace korvel::raster
