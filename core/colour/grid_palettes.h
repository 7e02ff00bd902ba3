#pragma once
// The palette charts: square cells of 10 x 10 pixels between 1-pixel black
// lines at every x and y that is a multiple of 11. Every pixel, lines
// included, has alpha 0.
#include <cstdint>
#include <span>

#include "core/platform/bitmap32.h"

namespace korvel {

constexpr int kGridCellPitch = 11;
constexpr int kGridColumns = 16;

// A chart of 16 columns and cells.size() / 16 rows; cells are 0xRRGGBB in
// reading order. Size 16 x 11 + 1 by rows x 11 + 1.
TBitmap32 GridPicture(std::span<const std::uint32_t> cells);

// The 216 web-safe colours, red slowest and blue fastest, components from
// FF down to 00; the 8 cells after them are black. 16 x 14 cells.
TBitmap32 WebPicture();
TBitmap32 VisbonePicture();
// A bilinear blend of F0F000 (top left), F00000 (top right), 0000F0 (bottom
// left) and 00F000 (bottom right) over 16 x 16 cells, each component rounded
// to a multiple of 4.
TBitmap32 PlasmaPicture();
TBitmap32 OpChartPicture();

}  // namespace korvel
