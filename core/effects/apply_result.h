#pragma once
// Writing an effect dialog's result into the document on OK, then recording
// it with PushUndo. Shared by the dialogs and the command-line tool.
#include "core/app/document.h"
#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"

namespace korvel {

// The dialogs whose result replaces the document image.
enum class TEffectDialog { ColorRotation, RGB, Contrast, Darkness, Buttonize };

// workCopy is the dialog's latest result, the document's size. Colour
// channels come from it; alpha is the work copy's own when it is still 32-bit
// (an untouched Color Rotation), 0 when it is 24-bit, and 255 for Darkness.
// Throws std::invalid_argument, changing nothing, when the sizes differ.
void ApplyEffectResult(Document& doc, const TBitmap& workCopy, TEffectDialog dialog);

// The special effects engine: its last executed preview, all four bytes of
// every pixel; the document keeps its display settings.
void ApplyConvolutionResult(Document& doc, const TBitmap32& preview);

}  // namespace korvel
