#pragma once
// The canvas view's arithmetic: zoom steps and their limits, where the image
// sits in the view, and the mapping of view points to image pixels.
#include "core/platform/bitmap32.h"
#include "core/platform/geometry.h"

namespace korvel {

struct ZoomLimits {
  static constexpr float kWheelMax = 20.0f;
  static constexpr float kWheelMin = 0.2f;
  static constexpr float kButtonMax = 50.0f;
  static constexpr float kButtonMin = 0.01f;
  static constexpr float kViewMin = 0.001f;
};

// Each step multiplies or divides by 1.1 in extended precision, stores the
// result as a float, then limits it.
float WheelZoomIn(float scale);    // toward the user: x 1.1, at most 20
float WheelZoomOut(float scale);   // away from the user: / 1.1, at least 0.2
float ButtonZoomIn(float scale);   // x 1.1, at most 50
float ButtonZoomOut(float scale);  // / 1.1, at least 0.01
// The view refuses scales below 0.001.
float ClampViewScale(float scale);

// Where an image of the given size is drawn in a view of the given size at
// scale s: centred on an axis where it is smaller than the view, otherwise
// shifted by the scroll offset. Always at least one pixel wide and high.
TRect ImageRectInView(int imageWidth, int imageHeight, float scale, int viewWidth, int viewHeight, int scrollX,
                      int scrollY);

// The image pixel under a view point, in 16.16 fixed point: factors
// round(size * 65536 / displayed size), products truncated toward zero. Not
// clamped: points off the image give negative values or values >= the size.
TPoint ViewToImage(TPoint viewPoint, const TRect& imageRect, int imageWidth, int imageHeight);

// What the view shows over area (view coordinates, inside imageRect): every
// view pixel takes the image pixel that ViewToImage gives for it, so the pixel
// drawn under the pointer is the one the tools address. Alpha is carried over.
TBitmap32 ViewPixels(const TBitmap32& image, const TRect& imageRect, const TRect& area);

// Checkerboard colour of a view pixel: 8 x 8 cells fixed to the view, mid
// grey where bit 3 of the row equals bit 3 of the column.
constexpr unsigned CheckerboardColor(int column, int row) {
  return ((row >> 3) & 1) == ((column >> 3) & 1) ? 0x00808080u : 0x00C0C0C0u;
}

}  // namespace korvel
