/*
 * Maps palette control points to picture pixels and draws the stretched picture. Both go through
 * the canvas view's mapping, with the control itself as the image rectangle, so picking and
 * drawing agree pixel for pixel.
 */
#include "core/colour/palette_mapping.h"

#include "core/canvas/view_mapping.h"

namespace korvel {

std::optional<TPoint> PalettePixelAt(TPoint controlPoint, int controlWidth, int controlHeight, int pictureWidth,
                                     int pictureHeight) {
  if (controlWidth <= 0 || controlHeight <= 0 || pictureWidth <= 0 || pictureHeight <= 0) return std::nullopt;
  const TPoint p =
      ViewToImage(controlPoint, TRect{0, 0, controlWidth, controlHeight}, pictureWidth, pictureHeight);
  // ViewToImage does not clamp, so points past the control give indexes outside the picture. They
  // are rejected here.
  if (p.X < 0 || p.Y < 0 || p.X >= pictureWidth || p.Y >= pictureHeight) return std::nullopt;
  return p;
}

TBitmap32 StretchToControl(const TBitmap32& picture, int controlWidth, int controlHeight) {
  const TRect control{0, 0, controlWidth, controlHeight};
  // The whole control is both the image rectangle and the area, which ViewPixels needs the area to
  // lie inside.
  return ViewPixels(picture, control, control);
}

}  // namespace korvel
