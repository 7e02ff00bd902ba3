/*
 * Computes blend colours and paints five gradient kinds on a canvas. TGradient::Paint rejects
 * empty rectangles and dispatches on the kind. Each painter sets the pen for every one-pixel line
 * or outline from GradientColorAt, which interpolates each channel by position. Horizontal and
 * vertical strokes cover the rectangle's edges inclusively. The diagonal walks two points round
 * the rectangle, and the ring kinds shrink outlines inward until the rectangle is empty.
 */
#include "core/paint/gradient.h"

#include <cmath>

namespace korvel {

TColor GradientColorAt(long long p, long long s, long long e, TColor a, TColor b) {
  if (p <= s) return a;
  if (p >= e) return b;
  if (a == b) return a;
  // Here t lies strictly between 0 and 1. With s 0, e 10 and p 3 it is 0.3, so a red of 255 moving
  // to 0 becomes 255 - 76 = 179, since -76.5 truncates to -76.
  const long double t = static_cast<long double>(p - s) / static_cast<long double>(e - s);
  auto channel = [t](int ca, int cb) {
    return ca + static_cast<int>(std::trunc(static_cast<long double>(cb - ca) * t));
  };
  return RGB(static_cast<std::uint8_t>(channel(GetRValue(a), GetRValue(b))),
             static_cast<std::uint8_t>(channel(GetGValue(a), GetGValue(b))),
             static_cast<std::uint8_t>(channel(GetBValue(a), GetBValue(b))));
}

namespace {

void Horizontal(TCanvas& c, const TRect& r, TColor a, TColor b) {
  // The counter is long long so that a Right at the int maximum still ends the loop.
  for (long long x = r.Left; x <= r.Right; ++x) {
    c.Pen.Color = GradientColorAt(x, r.Left, r.Right, a, b);
    c.MoveTo(static_cast<int>(x), r.Top);
    c.LineTo(static_cast<int>(x), r.Bottom);
  }
}

void Vertical(TCanvas& c, const TRect& r, TColor a, TColor b) {
  for (long long y = r.Top; y <= r.Bottom; ++y) {
    c.Pen.Color = GradientColorAt(y, r.Top, r.Bottom, a, b);
    c.MoveTo(r.Left, static_cast<int>(y));
    c.LineTo(r.Right, static_cast<int>(y));
  }
}

// Anti-diagonal lines between two points walking round the rectangle: one
// down the left edge then along the bottom, the other along the row above
// the top then down the column right of it.
void Diagonal(TCanvas& c, const TRect& r, TColor a, TColor b) {
  // Differences are taken in long long so that extreme coordinates cannot overflow int.
  const long long w = static_cast<long long>(r.Right) - r.Left;
  const long long h = static_cast<long long>(r.Bottom) - r.Top;
  // d is the rounded diagonal length, the span over which the colour is measured.
  const long long d = std::llrint(std::sqrt(static_cast<long double>(w * w + h * h)));
  // Set on its own because the first line starts one row below the corner.
  c.SetPixel(r.Left, r.Top, a);
  TPoint p1{r.Left, r.Top};
  TPoint p2{r.Left, r.Top - 1};
  // Runs w + h steps. For w 4 and h 2, p1 goes to (L,T+1) and (L,T+2) and then right along the
  // bottom. p2 reaches column R + 1 after five steps and then moves down. d is llrint(sqrt 20) =
  // 4, so the last line gets colour b.
  for (long long step = 0; step < w + h; ++step) {
    if (p1.Y + 1 <= r.Bottom) {
      ++p1.Y;
    } else {
      ++p1.X;
    }
    if (p2.X <= r.Right) {
      ++p2.X;
    } else {
      ++p2.Y;
    }
    c.Pen.Color = GradientColorAt(p2.X - r.Left, 0, d, a, b);
    c.MoveTo(p1.X, p1.Y);
    c.LineTo(p2.X, p2.Y);
  }
}

TRect Inflated(const TRect& r, int by) { return {r.Left - by, r.Top - by, r.Right + by, r.Bottom + by}; }

// The ring colour follows the left edge's inset towards the middle column.
void Rings(TCanvas& c, const TRect& rect, TColor a, TColor b, bool ellipses) {
  // Computed in long long so the sum of the edges cannot overflow.
  const long long middle = (static_cast<long long>(rect.Left) + rect.Right) / 2;
  auto colorAt = [&](int left) { return GradientColorAt(left, rect.Left, middle, a, b); };
  if (ellipses) {
    c.Brush.SetColor(colorAt(rect.Left));
    c.FillRect(rect);  // the corners outside the rings keep the start colour
  }
  // The rings are outlines only; what remains inside after the last ring is filled separately
  // below.
  c.Brush.SetStyle(bsClear);
  TRect r = rect;
  while (r.Left <= r.Right && r.Top <= r.Bottom) {
    c.Pen.Color = colorAt(r.Left);
    if (ellipses) {
      c.Ellipse(r);
    } else {
      c.Rectangle(r);
    }
    r = Inflated(r, -1);
  }
  // Example: for rect (0,0,10,4), middle is 5 and rings are drawn at Left 0, 1 and 2; the loop
  // stops at (3,3,7,1). Rectangles then take the colour at left 3 (t 0.6), while ellipses keep
  // that of left 2 (t 0.4).
  if (!ellipses) c.Pen.Color = colorAt(r.Left);
  c.Brush.SetColor(c.Pen.Color);
  // Steps back to the last ring drawn, whose inside is then filled solid.
  r = Inflated(r, 1);
  c.FillRect(r);
  if (ellipses) {
    c.Ellipse(r);
  } else {
    c.Rectangle(r);
  }
}

}  // namespace

void TGradient::Paint(TCanvas* canvas, const TRect& rect, std::uint8_t kind, TColor a, TColor b) {
  // Extents are computed in long long; a zero or negative width or height draws nothing.
  if (!canvas || rect.Right - static_cast<long long>(rect.Left) <= 0 ||
      rect.Bottom - static_cast<long long>(rect.Top) <= 0)
    return;
  switch (kind) {
    case gkHorizontal:
      Horizontal(*canvas, rect, a, b);
      break;
    case gkVertical:
      Vertical(*canvas, rect, a, b);
      break;
    case gkDiagonal:
      Diagonal(*canvas, rect, a, b);
      break;
    case gkRectangle:
      Rings(*canvas, rect, a, b, false);
      break;
    case gkEllipse:
      Rings(*canvas, rect, a, b, true);
      break;
    default:
      break;
  }
}

}  // namespace korvel
