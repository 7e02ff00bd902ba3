#pragma once
// The eight palette pictures offered in the colour panel, by list index.
#include <array>
#include <string_view>

#include "core/platform/bitmap32.h"

namespace korvel {

inline constexpr std::array<std::string_view, 8> kPaletteCaptions = {
    "Gamma", "Visbone", "Web", "Web Cube", "Visible Light", "Maxwell Triangle", "Plasma", "OP Chart"};

// The picture for a list index as the panel shows it, alpha included
// (alpha 0 for the grid charts, 255 for the others). Index -1 (nothing
// selected) gives "Gamma". Throws std::out_of_range for other indexes.
TBitmap32 PalettePicture(int index);

}  // namespace korvel
