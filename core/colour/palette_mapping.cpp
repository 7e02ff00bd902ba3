#include "core/colour/palette_mapping.h"

#include <vector>

#include "core/canvas/view_mapping.h"

namespace korvel {

std::optional<TPoint> PalettePixelAt(TPoint controlPoint, int controlWidth, int controlHeight, int pictureWidth,
                                     int pictureHeight) {
  if (controlWidth <= 0 || controlHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
  const TPoint p =
      ViewToImage(controlPoint, TRect{0, 0, controlWidth, controlHeight}, pictureWidth, pictureHeight);
  if (p.X < 0 || p.Y < 0 || p.X >= pictureWidth || p.Y >= pictureHeight) return std::nullopt;
  return p;
}

TBitmap32 StretchToControl(const TBitmap32& picture, int controlWidth, int controlHeight) {
  TBitmap32 shown;
  if (picture.Empty() || controlWidth <= 0 || controlHeight <= 0) return shown;
  shown.SetSize(controlWidth, controlHeight);
  // The mapping is separable: work out each column's source once.
  std::vector<int> sourceColumn(static_cast<std::size_t>(controlWidth));
  for (int x = 0; x < controlWidth; ++x) {
    const auto p = PalettePixelAt({x, 0}, controlWidth, controlHeight, picture.Width(), picture.Height());
    sourceColumn[x] = p ? p->X : picture.Width() - 1;
  }
  for (int y = 0; y < controlHeight; ++y) {
    const auto p = PalettePixelAt({0, y}, controlWidth, controlHeight, picture.Width(), picture.Height());
    const TColor32* src = picture.ScanLine(p ? p->Y : picture.Height() - 1);
    TColor32* dst = shown.ScanLine(y);
    for (int x = 0; x < controlWidth; ++x) dst[x] = src[sourceColumn[x]];
  }
  return shown;
}

}  // namespace korvel
