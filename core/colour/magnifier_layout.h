#pragma once
// Where the magnifier looks and where its crosshair goes.
#include "core/platform/geometry.h"

namespace korvel {

inline constexpr int kMagnifierZoomLevel = 16;
inline constexpr int kCrosshairLength = 20;

struct MagnifierLayout {
  TRect Source;  // the screen rectangle stretched over the whole control
  TPoint Cross;  // crosshair centre in control pixels
};

// The source rectangle is 2 x (zoomLevel x (W div 2) div 100) by
// 2 x (zoomLevel x (H div 2) div 100) screen pixels for a W x H control,
// centred on the pointer and shifted to stay inside the screen; the cross
// marks the middle of the pointer's enlarged pixel, so it moves off-centre
// near a screen edge. A source that would be empty is one pixel.
MagnifierLayout LayoutMagnifier(TPoint pointer, const TRect& screen, int controlWidth, int controlHeight,
                                int zoomLevel = kMagnifierZoomLevel);

}  // namespace korvel
