#pragma once
// Flood fill of a 4-connected region of one exact colour.
#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"
#include "core/platform/color.h"

namespace korvel {

// Paints fillColor into every pixel of the 24-bit image whose red, green and
// blue equal referenceColor and that is 4-connected to the start pixel (x, y)
// through such pixels. A start pixel that does not match still starts its
// matching neighbours. Colours are Windows colour values (0x00BBGGRR). A start outside
// the image paints nothing. Works span by span, so any region size or shape
// is filled completely. Throws std::invalid_argument for a non-24-bit image.
void FloodFill(TBitmap& image, int x, int y, TColor fillColor, TColor referenceColor);

// The fill tool on the document image: a 24-bit working copy (alpha dropped),
// FloodFill from (x, y) with the pixel's own colour as reference, and the copy
// written back with alpha 0 in every pixel. A failure inside the fill is
// ignored and what was painted until then is kept. A point outside the image
// (column Width() or row Height() included) changes nothing.
void FillImageAt(TBitmap32& image, int x, int y, TColor fillColor);

}  // namespace korvel
