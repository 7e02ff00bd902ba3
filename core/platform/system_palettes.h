#pragma once
// The desktop's fixed palettes, as Windows colour values (0x00BBGGRR).
#include <array>

#include "core/platform/color.h"

namespace korvel {

// The 20 static colours of the default palette: 10 at the start of an 8-bit
// screen palette and 10 at its end.
const std::array<TColor, 20>& DefaultPalette20();

// The 256-colour halftone palette: the 10 first static colours, a 6 x 6 x 6
// colour cube (levels 0, 51, ..., 255; entry 10 + 36r + 6g + b), 20 greys
// between the cube's grey levels, then the 10 last static colours.
const std::array<TColor, 256>& HalftonePalette256();

}  // namespace korvel
