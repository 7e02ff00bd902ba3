#pragma once
// Rectangles of the drag tools, fitted to the image.
#include "core/platform/geometry.h"

namespace korvel {

// Orders the corners (Left <= Right, Top <= Bottom), then limits Left and Top
// to at least 0 and Right and Bottom to at most width and height. A rectangle
// wholly outside the image may come out empty or inverted: check IsEmpty().
inline void NormalizeToImage(TRect& r, int width, int height) {
  if (r.Bottom < r.Top) {
    const int t = r.Top;
    r.Top = r.Bottom;
    r.Bottom = t;
  }
  if (r.Right < r.Left) {
    const int l = r.Left;
    r.Left = r.Right;
    r.Right = l;
  }
  if (r.Left < 0) r.Left = 0;
  if (r.Top < 0) r.Top = 0;
  if (r.Right > width) r.Right = width;
  if (r.Bottom > height) r.Bottom = height;
}

}  // namespace korvel
