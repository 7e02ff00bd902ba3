#pragma once
// Buttonize: a light band along the top and left and a dark band along the
// bottom and right, so the picture looks like a raised button. Both styles
// work in place on a 24-bit working copy (any other format is converted
// first) and never touch positions outside the image, whatever the depth.
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/platform/bitmap.h"

namespace korvel {

// Shading steps for one channel, amount >= 0.
std::uint8_t Lighten(std::uint8_t v, long long amount);
std::uint8_t Darken(std::uint8_t v, long long amount);

// "Normal": a rectangular frame depth + 1 pixels wide, shaded by weight, the
// corners split on the diagonals. Depth 0 changes nothing.
void ButtonizeRect(TBitmap& image, std::uint8_t depth, int weight);

// The oval style's mask: per pixel what to do (Kind) and how strongly (Value).
struct TButtonizeMask {
  enum Kind : std::uint8_t { kDarken = 1, kLighten = 2, kLeave = 255 };
  struct Cell {
    std::uint8_t Kind = kLeave;
    std::uint8_t Value = 255;
  };
  int Width = 0;
  int Height = 0;
  std::vector<Cell> Cells;
  const Cell& At(int x, int y) const { return Cells[static_cast<std::size_t>(y) * Width + x]; }
};

// Rings d = 0..depth-1, each the one-pixel outline of the ellipse inscribed in
// (d, d)-(W - d, H - d), outermost first; "doubleround" adds rings depth to
// 2 depth - 1. Pixels on the lower-right side of the line through (0, H) and
// (W, 0) belong to the lower-right half, the others (the line included) to
// the upper-left half. A ring whose rectangle is empty or inverted is not
// drawn; a later ring overwrites an earlier one where they meet.
TButtonizeMask MakeButtonizeMask(int width, int height, std::uint8_t depth, std::string_view rim);

// "Oval": elliptical rings, outermost first, split into a lower-right and an
// upper-left half along the line from (0, H) to (W, 0). rim is "round",
// "doubleround" or "rimmed" (lower case); any other text draws no ring. Each
// ring pixel is shaded by trunc(value / depth * weight), then the interior is
// smoothed in place, each pixel becoming the mean of its four neighbours.
void ButtonizeOval(TBitmap& image, std::uint8_t depth, int weight, std::string_view rim);

}  // namespace korvel
