/*
 * Copy and Copy Area turn the document image into 32-bit platform bitmaps, and Paste replaces the
 * image and records an undo step.
 */
#include "core/app/clipboard_commands.h"

namespace korvel {

TBitmap CopyImageBitmap(const TBitmap32& image) {
  TBitmap out;
  image.AssignTo(out);
  return out;
}

TBitmap CopyAreaBitmap(TBitmap32& image, const TRect& area) {
  TBitmap out(TPixelFormat::pf32bit);
  out.SetSize(area.Width(), area.Height());
  // The target starts at 0,0, so the area's top-left corner lands at the bitmap's origin.
  out.Canvas().CopyRect({0, 0, area.Width(), area.Height()}, image.Canvas(), area);
  return out;
}

void PasteIntoDocument(Document& document, const TBitmap* picture) {
  if (picture && !picture->Empty()) document.Image().Assign(*picture);
  document.PushUndo();
}

}  // namespace korvel
