#pragma once
// Buttonize: a light band along the top and left and a dark band along the
// bottom and right, so the picture looks like a raised button. Both styles
// work in place on a 24-bit working copy (any other format is converted
// first) and never touch positions outside the image, whatever the depth.
#include <cstdint>
#include <string_view>

#include "core/platform/bitmap.h"

namespace korvel {

// Shading steps for one channel, amount >= 0.
std::uint8_t Lighten(std::uint8_t v, long long amount);
std::uint8_t Darken(std::uint8_t v, long long amount);

// "Normal": a rectangular frame depth + 1 pixels wide, shaded by weight, the
// corners split on the diagonals. Depth 0 changes nothing.
void ButtonizeRect(TBitmap& image, std::uint8_t depth, int weight);

// "Oval": elliptical rings, outermost first, split into a lower-right and an
// upper-left half along the line from (0, H) to (W, 0). rim is "round",
// "doubleround" or "rimmed" (lower case); any other text draws no ring. Each
// ring pixel is shaded by trunc(value / depth * weight), then the interior is
// smoothed in place, each pixel becoming the mean of its four neighbours.
void ButtonizeOval(TBitmap& image, std::uint8_t depth, int weight, std::string_view rim);

}  // namespace korvel
