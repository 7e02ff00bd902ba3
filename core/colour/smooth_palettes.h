#pragma once
// The palette pictures drawn from formulas. All pixels have alpha 255.
#include "core/platform/bitmap32.h"

namespace korvel {

// 45 x 96: rows walk the hue circle (360 degrees over 98 rows, red at the
// top); columns go from black (0) through the full hue (22, largest
// component 250) to white (44).
TBitmap32 GammaPicture();

// 319 x 376: the RGB cube seen down its grey diagonal from the white corner,
// a hexagon with blue at the top, then clockwise magenta, red, yellow
// (bottom), green and cyan, white in the middle, on a FDFDFD background.
// Each face steps its two free components through 00, 11h ... FFh.
TBitmap32 WebCubePicture();

// 140 x 140: the visible spectrum from left to right, every row alike.
TBitmap32 VisibleLightPicture();

// 150 x 135: a triangle on black with green at the apex (74, 5), blue at
// (0, 134) and red at (148, 134); each point mixes the three by its
// barycentric weights, scaled so the largest component is 255.
TBitmap32 MaxwellTrianglePicture();

}  // namespace korvel
