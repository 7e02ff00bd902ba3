#pragma once
// A 32-bit buffer seen as an opaque QImage sharing its memory: the top byte
// is ignored, so alpha never shows on screen.
#include <QImage>

#include "core/platform/bitmap32.h"

namespace korvel {

inline QImage OpaqueImageView(const TBitmap32& image) {
  if (image.Empty()) return {};
  return QImage(reinterpret_cast<const uchar*>(image.Bits()), image.Width(), image.Height(),
                static_cast<qsizetype>(image.Width()) * 4, QImage::Format_RGB32);
}

}  // namespace korvel
