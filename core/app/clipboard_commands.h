#pragma once
// The document's side of Copy, Copy Area and Paste; the system clipboard
// itself belongs to the user interface.
#include "core/app/document.h"
#include "core/platform/bitmap.h"
#include "core/platform/geometry.h"

namespace korvel {

// The whole image as a 32-bit platform bitmap, all four bytes of every pixel.
TBitmap CopyImageBitmap(const TBitmap32& image);

// Columns Left..Right-1 and rows Top..Bottom-1 of the image (an ordered,
// non-empty rectangle inside it) as a 32-bit platform bitmap.
TBitmap CopyAreaBitmap(TBitmap32& image, const TRect& area);

// Paste: a picture with width and height above 0 replaces the document image
// (size included; alpha 255 unless it is 32-bit, whose fourth byte is kept);
// then one snapshot is pushed, also when nothing was pasted.
void PasteIntoDocument(Document& document, const TBitmap* picture);

}  // namespace korvel
