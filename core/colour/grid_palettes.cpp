#include "core/colour/grid_palettes.h"

#include <array>

#include "core/colour/palette_tables.h"

namespace korvel {

namespace {

// Cell colours carry no alpha: the charts are stored that way.
constexpr TColor32 CellPixel(std::uint32_t rgb) { return rgb & 0xFFFFFFu; }

}  // namespace

TBitmap32 GridPicture(std::span<const std::uint32_t> cells) {
  const int rows = static_cast<int>(cells.size()) / kGridColumns;
  TBitmap32 picture(kGridColumns * kGridCellPitch + 1, rows * kGridCellPitch + 1);
  picture.Clear(0);  // the lines: black, alpha 0
  for (int i = 0; i < rows * kGridColumns; ++i) {
    const int left = (i % kGridColumns) * kGridCellPitch + 1;
    const int top = (i / kGridColumns) * kGridCellPitch + 1;
    picture.FillRect(left, top, left + kGridCellPitch - 1, top + kGridCellPitch - 1, CellPixel(cells[i]));
  }
  return picture;
}

TBitmap32 WebPicture() {
  static constexpr std::array<std::uint32_t, 6> kSteps = {0xFF, 0xCC, 0x99, 0x66, 0x33, 0x00};
  std::array<std::uint32_t, 16 * 14> cells{};  // cells past the 216th stay black
  for (int i = 0; i < 216; ++i)
    cells[i] = (kSteps[i / 36] << 16) | (kSteps[i / 6 % 6] << 8) | kSteps[i % 6];
  return GridPicture(cells);
}

TBitmap32 VisbonePicture() { return GridPicture(kVisboneCells); }

TBitmap32 PlasmaPicture() {
  constexpr int kLast = kGridColumns - 1;  // 15 steps between the corners
  constexpr int kPeak = 0xF0;
  // Exact blend of a corner set (top left, top right, bottom left, bottom
  // right) at cell (c, r), rounded to the nearest multiple of 4. The outer
  // rows and columns come out as exact steps of 10h.
  auto blend = [](int tl, int tr, int bl, int br, int c, int r) {
    const int weighted = tl * (kLast - c) * (kLast - r) + tr * c * (kLast - r) + bl * (kLast - c) * r + br * c * r;
    constexpr int kDenominator = kLast * kLast * 4;
    return 4 * ((weighted + kDenominator / 2) / kDenominator);
  };
  std::array<std::uint32_t, 256> cells{};
  for (int r = 0; r < 16; ++r)
    for (int c = 0; c < 16; ++c) {
      const int red = blend(kPeak, kPeak, 0, 0, c, r);
      const int green = blend(kPeak, 0, 0, kPeak, c, r);
      const int blue = blend(0, 0, kPeak, 0, c, r);
      cells[r * 16 + c] = (static_cast<std::uint32_t>(red) << 16) | (static_cast<std::uint32_t>(green) << 8) |
                          static_cast<std::uint32_t>(blue);
    }
  return GridPicture(cells);
}

TBitmap32 OpChartPicture() { return GridPicture(kOpChartCells); }

}  // namespace korvel
