#include "core/effects/apply_result.h"

#include <algorithm>
#include <stdexcept>

namespace korvel {

namespace {

void CheckSameSize(const Document& doc, int width, int height) {
  if (width != doc.Image().Width() || height != doc.Image().Height())
    throw std::invalid_argument("The effect's result does not match the image size");
}

}  // namespace

void ApplyEffectResult(Document& doc, const TBitmap& workCopy, TEffectDialog dialog) {
  CheckSameSize(doc, workCopy.Width(), workCopy.Height());
  if (dialog == TEffectDialog::Darkness) {
    doc.Image().Assign(workCopy);
    doc.Image().ResetAlpha();
  } else {
    // Converted to 32 bits: a 24-bit result gains alpha 0, a 32-bit one keeps
    // its four bytes. Written straight into the document, row by row.
    TBitmap32& image = doc.Image();
    for (int y = 0; y < workCopy.Height(); ++y) workCopy.ReadRow32(y, image.ScanLine(y));
  }
  doc.PushUndo();
}

void ApplyConvolutionResult(Document& doc, const TBitmap32& preview) {
  CheckSameSize(doc, preview.Width(), preview.Height());
  // Pixels only: the document keeps its own display settings.
  TBitmap32& image = doc.Image();
  std::copy(preview.Bits(), preview.Bits() + preview.PixelCount(), image.Bits());
  doc.PushUndo();
}

}  // namespace korvel
