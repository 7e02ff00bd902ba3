/*
 * Paints the airbrush. BuildStamp redraws a Size() square bitmap, the shape in the brush colour on
 * white, whenever size, colour or shape changes. Draw blends that stamp into the canvas area
 * around a point, channel by channel, through AirBrushBlend. Intensity is read only when Draw
 * runs, so changing it needs no rebuild. CanDraw paces a drag by comparing an injected 32-bit
 * millisecond clock with the time of the last accepted stamp.
 */
#include "core/paint/airbrush.h"

#include <array>
#include <chrono>
#include <utility>

namespace korvel {

// Cutting the count to 32 bits makes it wrap after 2^32 ms, about 49.7 days; the unsigned
// subtraction in CanDraw absorbs the wrap.
std::uint32_t SystemMilliseconds() {
  const auto now = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

// Integer rounding with halves to even: for under 0, stamp 255 and intensity 10, n is 2550, so q
// is 25 and r is 50; q is odd, so the result is 26.
std::uint8_t AirBrushBlend(int under, int stamp, int intensity) {
  const int n = (100 - intensity) * under + intensity * stamp;
  int q = n / 100;
  const int r = n % 100;
  if (r > 50 || (r == 50 && (q & 1))) ++q;
  return static_cast<std::uint8_t>(q);
}

// clock_ is declared before lastStamp_, so it is already moved in when lastStamp_ calls it; the
// first CanDraw then measures from construction.
TjvAirBrush::TjvAirBrush(MillisecondClock clock) : clock_(std::move(clock)), lastStamp_(clock_()) {
  // Built at once, so a stamp laid before any setter has its shape.
  BuildStamp();
}

void TjvAirBrush::SetSize(int size) {
  if (size < 10 || size > 200 || size == size_) return;
  size_ = size;
  BuildStamp();
}

void TjvAirBrush::SetColor(TColor color) {
  color_ = color;
  BuildStamp();
}

void TjvAirBrush::SetIntensity(int intensity) {
  if (intensity < 1 || intensity > 100) return;
  intensity_ = intensity;
}

void TjvAirBrush::SetShape(TAirBrushShape shape) {
  shape_ = shape;
  BuildStamp();
}

void TjvAirBrush::BuildStamp() {
  const int w = size_, h = size_;
  stamp_.SetSize(w, h);
  TCanvas& c = stamp_.Canvas();
  c.Brush.SetColor(clWhite);
  c.FillRect({0, 0, w, h});
  c.Pen.Style = psClear;  // the brush alone covers each figure
  c.Brush.SetColor(color_);
  switch (shape_) {
    case absRound:
      c.Ellipse(0, 0, w, h);
      break;
    case absSquare:
      c.Rectangle(0, 0, w, h);
      break;
    case absLeftSlash: {
      // A band w / 4 wide from the top-left corner to the bottom-right; for size 40 its corners
      // are (0,0), (10,0), (39,39) and (29,39).
      const std::array<TPoint, 4> band{{{0, 0}, {w / 4, 0}, {w - 1, h - 1}, {w - 1 - w / 4, h - 1}}};
      c.Polygon(band);
      break;
    }
    case absRightSlash: {
      const std::array<TPoint, 4> band{{{0, h - 1}, {w / 4, h - 1}, {w - 1, 0}, {w - 1 - w / 4, 0}}};
      c.Polygon(band);
      break;
    }
    case absHorizontal:
      c.Rectangle(0, h / 4, w - 1, h - 1 - h / 4);
      break;
    case absVertical:
      c.Rectangle(w / 4, 0, w - 1 - w / 4, h - 1);
      break;
    case absSpray: {
      // Dots on a 3-pixel grid inside a circle of radius w / 2; for size 40 these are the grid
      // points 0, 3, ..., 39 whose squared distance from (20,20) is below 400.
      const int r = w / 2;
      for (int i = 0; i < h; i += 3)
        for (int j = 0; j < w; j += 3)
          if ((j - w / 2) * (j - w / 2) + (i - h / 2) * (i - h / 2) < r * r) c.SetPixel(j, i, color_);
      break;
    }
  }
}

void TjvAirBrush::Draw(TCanvas& canvas, int x, int y) {
  const int n = size_;
  const int left = x - n / 2, top = y - n / 2;
  // Both work bitmaps are 24-bit like stamp_, because the loop steps three bytes per pixel through
  // all three.
  TBitmap under(TPixelFormat::pf24bit);
  under.SetSize(n, n);
  under.Canvas().CopyRect({0, 0, n, n}, canvas, {left, top, left + n, top + n});
  TBitmap out(TPixelFormat::pf24bit);
  out.SetSize(n, n);
  for (int j = 0; j < n; ++j) {
    const std::uint8_t* s = stamp_.ScanLine(j);
    const std::uint8_t* u = under.ScanLine(j);
    std::uint8_t* o = out.ScanLine(j);
    for (int k = 0; k < 3 * n; k += 3) {
      // Pure white stamp pixels are background: they stay white in out, and DrawTransparent with
      // clWhite then leaves them undrawn.
      if (s[k] == 255 && s[k + 1] == 255 && s[k + 2] == 255) {
        o[k] = o[k + 1] = o[k + 2] = 255;
      } else {
        for (int ch = 0; ch < 3; ++ch) o[k + ch] = AirBrushBlend(u[k + ch], s[k + ch], intensity_);
      }
    }
  }
  canvas.DrawTransparent(left, top, out, clWhite);
}

bool TjvAirBrush::CanDraw() {
  const std::uint32_t now = clock_();
  const std::uint32_t elapsed = now - lastStamp_;  // modulo 2^32
  // Widening to long long keeps elapsed non-negative in the comparison. With lastStamp_ 0xFFFFFFF0
  // and now 0x50, elapsed is 96, so the default interval of 100 refuses the stamp.
  if (static_cast<long long>(elapsed) <= interval_) return false;
  lastStamp_ = now;
  return true;
}

}  // namespace korvel
