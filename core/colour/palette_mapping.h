#pragma once
// The palette picture is stretched over its whole control without keeping
// the aspect ratio. Picking and drawing use the canvas view's 16.16
// fixed-point mapping, so the pixel shown under the pointer is the one
// picked.
#include <optional>

#include "core/platform/bitmap32.h"
#include "core/platform/geometry.h"

namespace korvel {

// The picture pixel under a control point of a control of the given size;
// nullopt when the point maps outside the picture (or either size is 0).
std::optional<TPoint> PalettePixelAt(TPoint controlPoint, int controlWidth, int controlHeight, int pictureWidth,
                                     int pictureHeight);

// What the control shows: every control pixel takes the picture pixel that
// PalettePixelAt gives for it. Alpha is carried over.
TBitmap32 StretchToControl(const TBitmap32& picture, int controlWidth, int controlHeight);

}  // namespace korvel
