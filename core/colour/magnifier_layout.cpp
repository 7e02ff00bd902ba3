#include "core/colour/magnifier_layout.h"

#include <algorithm>

namespace korvel {

MagnifierLayout LayoutMagnifier(TPoint pointer, const TRect& screen, int controlWidth, int controlHeight,
                                int zoomLevel) {
  const int w = std::max(1, 2 * (zoomLevel * (controlWidth / 2) / 100));
  const int h = std::max(1, 2 * (zoomLevel * (controlHeight / 2) / 100));
  // Shift back onto the screen; a screen narrower than the source keeps its left or top edge.
  const int left = std::max(screen.Left, std::min(pointer.X - w / 2, screen.Right - w));
  const int top = std::max(screen.Top, std::min(pointer.Y - h / 2, screen.Bottom - h));
  MagnifierLayout layout;
  layout.Source = {left, top, left + w, top + h};
  // Middle of the enlarged source pixel under the pointer.
  const long long dx = pointer.X - left, dy = pointer.Y - top;
  layout.Cross = {static_cast<int>((2 * dx + 1) * controlWidth / (2LL * w)),
                  static_cast<int>((2 * dy + 1) * controlHeight / (2LL * h))};
  return layout;
}

}  // namespace korvel
