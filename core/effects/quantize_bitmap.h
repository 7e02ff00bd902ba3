#pragma once
// Colour reduction: the image mapped to a palette of at most 256 colours by a
// palette strategy and a ditherer.
#include "core/effects/palettes.h"
#include "core/platform/bitmap.h"

namespace korvel {

// The "Color Reduction Mode" items, by position.
enum TColorReductionMode {
  rmNone = 0,
  rmWindows20,
  rmWindows256,
  rmWindowsGray,
  rmMonochrome,
  rmGrayScale,
  rmNetscape,
  rmQuantize,
  rmQuantizeWindows,
  rmPalette,
};

// The "Dither Mode" items, by position. "Ordered" has no ditherer.
enum TDitherMode {
  dmNearest = 0,
  dmFloydSteinberg,
  dmStucki,
  dmSierra,
  dmJaJuNI,
  dmSteveArche,
  dmBurkes,
  dmOrdered,
};

// Converts input to 24 bits in place (its colours stay), then returns:
//  - rmNone: a 24-bit copy;
//  - otherwise an 8-bit bitmap of the input's size holding palette indices,
//    with a 256-entry colour table (0x00RRGGBB, unused entries zero);
//  - an empty bitmap for an unknown mode, a palette with no colours (rmPalette
//    without a custom palette) or a dither mode without a ditherer.
// reductionBits (1, 2, 4, 8, 15, 16, 24, 32) sets the colour count of
// rmQuantize: 2 to the power (bits mod 32), at most 256.
// Throws std::invalid_argument("Invalid image dimensions") for an empty input
// in any mode but rmNone.
TBitmap QuantizeBitmap(TBitmap& input, int mode, int ditherMode, int reductionBits,
                       const TColorPalette* customPalette = nullptr);

// The colour count rmQuantize asks for at the given bits.
int QuantizeColorCount(int reductionBits);

}  // namespace korvel
