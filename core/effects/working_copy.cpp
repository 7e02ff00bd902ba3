#include "core/effects/working_copy.h"

#include <stdexcept>

namespace korvel {

TPixelFormat WorkingCopyFormat(TEffectDialog dialog) {
  return dialog == TEffectDialog::ColorRotation ? TPixelFormat::pf32bit : TPixelFormat::pf24bit;
}

TBitmap MakeWorkingCopy(const TBitmap32& image, TPixelFormat format) {
  TBitmap copy(format);
  if (format == TPixelFormat::pf32bit) {
    image.AssignTo(copy);
    return copy;
  }
  if (format != TPixelFormat::pf24bit) throw std::invalid_argument("A working copy is 24-bit or 32-bit");
  // One pass straight into the 24-bit rows: the copy of a large image is
  // made on every dialog opening.
  const int w = image.Width();
  copy.SetSize(w, image.Height());
  for (int y = 0; y < image.Height(); ++y) {
    const TColor32* in = image.ScanLine(y);
    std::uint8_t* out = copy.ScanLine(y);
    for (int x = 0; x < w; ++x, out += 3) {
      out[0] = BlueComponent(in[x]);
      out[1] = GreenComponent(in[x]);
      out[2] = RedComponent(in[x]);
    }
  }
  return copy;
}

}  // namespace korvel
