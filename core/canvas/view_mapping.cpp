/*
 * Implements the zoom steps, the placement of the image in the view and the mapping from view
 * points to image pixels. ImageRectInView gives the rectangle that ViewToImage and ViewPixels both
 * take. ViewPixels picks the source of every drawn column and row through ViewToImage, so drawing
 * and tool addressing come from the same fixed-point arithmetic.
 */
#include "core/canvas/view_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace korvel {

namespace {
// Each step starts from the stored float, so repeated steps compound its rounding. For example,
// 1.0 becomes the float nearest 1.1, and the next step multiplies that float.
float Times(float scale) { return static_cast<float>(static_cast<long double>(scale) * 1.1L); }
float Divided(float scale) { return static_cast<float>(static_cast<long double>(scale) / 1.1L); }
}  // namespace

// Each limit only caps the result, whatever the starting scale. A button scale of 30 zoomed in by
// wheel gives min(33, 20) = 20, so the scale drops.
float WheelZoomIn(float scale) { return std::min(Times(scale), ZoomLimits::kWheelMax); }
float WheelZoomOut(float scale) { return std::max(Divided(scale), ZoomLimits::kWheelMin); }
float ButtonZoomIn(float scale) { return std::min(Times(scale), ZoomLimits::kButtonMax); }
float ButtonZoomOut(float scale) { return std::max(Divided(scale), ZoomLimits::kButtonMin); }
// Only NaN is replaced, by 1. Negative infinity becomes 0.001, and positive infinity passes
// through.
float ClampViewScale(float scale) { return std::isnan(scale) ? 1.0f : std::max(scale, ZoomLimits::kViewMin); }

TRect ImageRectInView(int imageWidth, int imageHeight, float scale, int viewWidth, int viewHeight, int scrollX,
                      int scrollY) {
  auto displayed = [&](int size) {
    // Rounds half up: an image 101 wide at scale 0.5 gives floor(51.0) = 51. The clamp keeps at
    // least one pixel and a value that fits in an int.
    const double d = std::floor(static_cast<double>(size) * scale + 0.5);
    return static_cast<int>(std::clamp(d, 1.0, 1.0e9));
  };
  const int w = displayed(imageWidth), h = displayed(imageHeight);
  // A 300-wide image in a 500-wide view starts at 100. An 800-wide image scrolled by 200 starts at
  // -200.
  const int left = w < viewWidth ? (viewWidth - w) / 2 : -scrollX;
  const int top = h < viewHeight ? (viewHeight - h) / 2 : -scrollY;
  return {left, top, left + w, top + h};
}

TPoint ViewToImage(TPoint p, const TRect& r, int imageWidth, int imageHeight) {
  // Sizes of zero or less count as 1, so the factor never divides by zero.
  const long long dw = std::max(r.Width(), 1), dh = std::max(r.Height(), 1);
  auto factor = [](long long size, long long shown) {
    // Image 200 shown 300 wide gives round(200 * 65536 / 300) = 43691.
    return static_cast<long long>(std::llround(static_cast<double>(size) * 65536.0 / static_cast<double>(shown)));
  };
  const long long fx = factor(imageWidth, dw), fy = factor(imageHeight, dh);
  // C++ division truncates toward zero, as the mapping wants.
  const long long x = (static_cast<long long>(p.X) - r.Left) * fx / 65536;
  // With that factor, view offset 150 gives 150 * 43691 / 65536 = 100.0008, so pixel 100. Offset
  // -1 gives -0.67, truncated to 0, and offset -2 gives -1.
  const long long y = (static_cast<long long>(p.Y) - r.Top) * fy / 65536;
  // Large offsets times the factor can exceed 32 bits, so results are saturated to the int range.
  auto clampInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
  return {clampInt(x), clampInt(y)};
}

TBitmap32 ViewPixels(const TBitmap32& image, const TRect& imageRect, const TRect& area) {
  TBitmap32 shown;
  // An empty image or an empty area gives an empty bitmap.
  if (image.Empty() || area.Width() <= 0 || area.Height() <= 0) return shown;
  shown.SetSize(area.Width(), area.Height());
  // The mapping is separable: work out each column's and row's source once.
  // A rounded-up factor can reach one past the last pixel at the far edge.
  std::vector<int> sourceColumn(static_cast<std::size_t>(area.Width()));
  for (int i = 0; i < area.Width(); ++i) {
    // Only X is read, so any Y on the image serves.
    const int x = ViewToImage({area.Left + i, imageRect.Top}, imageRect, image.Width(), image.Height()).X;
    sourceColumn[i] = std::clamp(x, 0, image.Width() - 1);
  }
  for (int j = 0; j < area.Height(); ++j) {
    const int y = ViewToImage({imageRect.Left, area.Top + j}, imageRect, image.Width(), image.Height()).Y;
    // Each row's source line is looked up once and reused across the whole row.
    const TColor32* src = image.ScanLine(std::clamp(y, 0, image.Height() - 1));
    TColor32* dst = shown.ScanLine(j);
    for (int i = 0; i < area.Width(); ++i) dst[i] = src[sourceColumn[i]];
  }
  return shown;
}

}  // namespace korvel
