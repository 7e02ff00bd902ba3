#pragma once
// The working copies an effect dialog makes of the document image when it
// opens (its source copy and its first work copy). The window and the
// command-line tool both make them here, so both compute from the same bytes.
#include "core/effects/apply_result.h"
#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"

namespace korvel {

// 24-bit for RGB, Contrast, Darkness and Buttonize; 32-bit for Color
// Rotation. Color Reduce also works on a 32-bit copy.
TPixelFormat WorkingCopyFormat(TEffectDialog dialog);

// The image as a platform bitmap of its size: pf32bit holds all four bytes of
// every pixel, pf24bit the colour channels (blue, green, red) with alpha
// dropped. Throws std::invalid_argument for any other format.
TBitmap MakeWorkingCopy(const TBitmap32& image, TPixelFormat format);

}  // namespace korvel
