/*
 * Shades a 24-bit image so it looks like a raised button, in one of two styles. The rectangular
 * style walks bands inward from the edges through PixelShader, which lightens or darkens all three
 * channels of one in-image pixel. The oval style first builds a TButtonizeMask of elliptical rings
 * with DrawRing. ShadeByMask then applies each cell's kind and strength, and SmoothInterior
 * averages the inside. Both styles share the one-channel Lighten and Darken formulas.
 */
#include "core/effects/buttonize.h"

#include <algorithm>
#include <vector>

#include "core/effects/color_adjust.h"
#include "core/platform/raster.h"

namespace korvel {

namespace {

std::uint8_t ClampWide(long long x) { return static_cast<std::uint8_t>(x > 255 ? 255 : x < 0 ? 0 : x); }

class PixelShader {
 public:
  PixelShader(TBitmap& image, long long amount) : image_(image), amount_(amount) {}

  // Out-of-image positions are skipped, so depths too large for the image
  // shade what fits and nothing else.
  void Lighten(int x, int y) { Apply(x, y, true); }
  void Darken(int x, int y) { Apply(x, y, false); }

 private:
  // Each call shades the pixel again, so a position reached twice, as some corner pixels of
  // ButtonizeRect are, gets the effect compounded.
  void Apply(int x, int y, bool light) {
    if (x < 0 || y < 0 || x >= image_.Width() || y >= image_.Height()) return;
    std::uint8_t* p = image_.ScanLine(y) + 3 * x;
    for (int c = 0; c < 3; ++c) p[c] = light ? korvel::Lighten(p[c], amount_) : korvel::Darken(p[c], amount_);
  }

  TBitmap& image_;
  long long amount_;
};

using Mask = TButtonizeMask;

void DrawRing(Mask& mask, int d, std::uint8_t lowerRight, std::uint8_t upperLeft, std::uint8_t value) {
  const int w = mask.Width, h = mask.Height;
  raster::SpanSet outline, interior;
  raster::AddEllipse(outline, interior, TRect{d, d, w - d, h - d}, TRect{0, 0, w, h});
  const long long twoArea = 2LL * w * h;
  for (const raster::Span& s : outline.Spans()) {
    if (s.Y < 0 || s.Y >= h) continue;
    for (int x = std::max(s.X0, 0); x < std::min(s.X1, w); ++x) {
      // Twice the pixel centre's position against the line x / W + y / H = 1.
      const long long side = (2LL * x + 1) * h + (2LL * s.Y + 1) * w - twoArea;
      Mask::Cell& cell = mask.Cells[static_cast<std::size_t>(s.Y) * w + x];
      // Example W = H = 10: pixel (4, 4) gives 90 + 90 - 200 = -20 and (5, 4) gives 0, so both are
      // upper-left; (9, 9) gives 180, so it is lower-right.
      cell.Kind = side > 0 ? lowerRight : upperLeft;
      cell.Value = value;
    }
  }
}

// Shades every pixel by its mask cell; pixels no ring covers are left.
void ShadeByMask(TBitmap& image, const Mask& mask, std::uint8_t depth, int weight) {
  long long amounts[256];
  // Example depth 4, weight 100: value 3 shades by 75 and value 0 by 0; doubleround values of
  // depth and above give amounts larger than weight.
  for (int v = 0; v < 256; ++v) amounts[v] = static_cast<long long>(static_cast<double>(v) / depth * weight);
  for (int y = 0; y < mask.Height; ++y) {
    const Mask::Cell* cells = mask.Cells.data() + static_cast<std::size_t>(y) * mask.Width;
    std::uint8_t* p = image.ScanLine(y);
    for (int x = 0; x < mask.Width; ++x, p += 3) {
      const Mask::Cell cell = cells[x];
      if (cell.Kind == Mask::kLighten) {
        for (int c = 0; c < 3; ++c) p[c] = Lighten(p[c], amounts[cell.Value]);
      } else if (cell.Kind == Mask::kDarken) {
        for (int c = 0; c < 3; ++c) p[c] = Darken(p[c], amounts[cell.Value]);
      }
    }
  }
}

// Each interior pixel becomes (up + down + left + right) >> 2, in place, row
// by row: up and left are already smoothed when a pixel is reached.
void SmoothInterior(TBitmap& image) {
  const int w = image.Width();
  const int h = image.Height();
  for (int y = 1; y + 1 < h; ++y) {
    const std::uint8_t* up = image.ScanLine(y - 1);
    const std::uint8_t* down = image.ScanLine(y + 1);
    std::uint8_t* row = image.ScanLine(y);
    for (int x = 1; x + 1 < w; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int i = 3 * x + c;
        // The sum is at most 4 x 255 = 1020 before the shift, so the mean always fits a byte.
        row[i] = static_cast<std::uint8_t>((up[i] + down[i] + row[i - 3] + row[i + 3]) >> 2);
      }
    }
  }
}

}  // namespace

// Example v = 100, amount 51: 100 + 155 * 51 / 255 = 131; results above 255 clamp.
std::uint8_t Lighten(std::uint8_t v, long long amount) { return ClampWide(v + (255 - v) * amount / 255); }

std::uint8_t Darken(std::uint8_t v, long long amount) { return ClampWide(v - v * amount / 255); }

void ButtonizeRect(TBitmap& image, std::uint8_t depth, int weight) {
  image.SetPixelFormat(TPixelFormat::pf24bit);
  if (depth == 0) return;
  const int w = image.Width();
  const int h = image.Height();
  PixelShader shade(image, weight);
  // Rings r = 0..depth make depth + 1 bands; the corner loop then adds the first r + 1 pixels at
  // each end of both rows.
  for (int r = 0; r <= depth; ++r) {
    const int top = r;
    const int bottom = h - 1 - r;
    if (w - 1 - 2 * r >= 0) {
      for (int x = r; x <= w - 1 - r; ++x) {
        shade.Lighten(x, top);
        shade.Darken(x, bottom);
      }
    }
    for (int c = 0; c <= r; ++c) {
      shade.Lighten(c, top);
      shade.Darken(w - 1 - c, top);
      shade.Lighten(c, bottom);
      shade.Darken(w - 1 - c, bottom);
    }
  }
  // The side columns fill only the rows between the bands: h = 10 and depth 2 give rows 3..6.
  for (int y = depth + 1; y <= h - depth - 2; ++y) {
    for (int c = 0; c <= depth; ++c) {
      shade.Lighten(c, y);
      shade.Darken(w - 1 - c, y);
    }
  }
}

TButtonizeMask MakeButtonizeMask(int width, int height, std::uint8_t depth, std::string_view rim) {
  Mask mask;
  mask.Width = width;
  mask.Height = height;
  mask.Cells.resize(static_cast<std::size_t>(width) * height);
  // Any other rim text leaves every cell kLeave, and ShadeByMask then changes nothing.
  const bool round = rim == "round" || rim == "doubleround";
  const bool rimmed = rim == "rimmed";
  for (int d = 0; d < depth; ++d) {
    // Round rings darken the lower right and are strongest outermost (d = 0 has value depth - 1);
    // rimmed rings swap the halves and are strongest innermost.
    if (round) DrawRing(mask, d, Mask::kDarken, Mask::kLighten, static_cast<std::uint8_t>(depth - 1 - d));
    if (rimmed) DrawRing(mask, d, Mask::kLighten, Mask::kDarken, static_cast<std::uint8_t>(d));
  }
  // Depth 3 adds rings 3, 4 and 5, with values 3, 4 and 5 and the halves swapped, inside the round
  // ones.
  if (rim == "doubleround") {
    for (int c = depth; c < 2 * depth; ++c)
      DrawRing(mask, c, Mask::kLighten, Mask::kDarken, static_cast<std::uint8_t>(c & 0xFF));
  }
  return mask;
}

void ButtonizeOval(TBitmap& image, std::uint8_t depth, int weight, std::string_view rim) {
  image.SetPixelFormat(TPixelFormat::pf24bit);
  if (image.Empty()) return;
  // Depth 0 draws no ring, so nothing is divided by it.
  if (depth > 0) ShadeByMask(image, MakeButtonizeMask(image.Width(), image.Height(), depth, rim), depth, weight);
  // Smoothing runs even for depth 0 or for a rim that draws nothing.
  SmoothInterior(image);
}

}  // namespace korvel
