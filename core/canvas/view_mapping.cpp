#include "core/canvas/view_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvel {

namespace {
float Times(float scale) { return static_cast<float>(static_cast<long double>(scale) * 1.1L); }
float Divided(float scale) { return static_cast<float>(static_cast<long double>(scale) / 1.1L); }
}  // namespace

float WheelZoomIn(float scale) { return std::min(Times(scale), ZoomLimits::kWheelMax); }
float WheelZoomOut(float scale) { return std::max(Divided(scale), ZoomLimits::kWheelMin); }
float ButtonZoomIn(float scale) { return std::min(Times(scale), ZoomLimits::kButtonMax); }
float ButtonZoomOut(float scale) { return std::max(Divided(scale), ZoomLimits::kButtonMin); }
float ClampViewScale(float scale) { return std::isnan(scale) ? 1.0f : std::max(scale, ZoomLimits::kViewMin); }

TRect ImageRectInView(int imageWidth, int imageHeight, float scale, int viewWidth, int viewHeight, int scrollX,
                      int scrollY) {
  auto displayed = [&](int size) {
    const double d = std::floor(static_cast<double>(size) * scale + 0.5);
    return static_cast<int>(std::clamp(d, 1.0, 1.0e9));
  };
  const int w = displayed(imageWidth), h = displayed(imageHeight);
  const int left = w < viewWidth ? (viewWidth - w) / 2 : -scrollX;
  const int top = h < viewHeight ? (viewHeight - h) / 2 : -scrollY;
  return {left, top, left + w, top + h};
}

TPoint ViewToImage(TPoint p, const TRect& r, int imageWidth, int imageHeight) {
  const long long dw = std::max(r.Width(), 1), dh = std::max(r.Height(), 1);
  auto factor = [](long long size, long long shown) {
    return static_cast<long long>(std::llround(static_cast<double>(size) * 65536.0 / static_cast<double>(shown)));
  };
  const long long fx = factor(imageWidth, dw), fy = factor(imageHeight, dh);
  // C++ division truncates toward zero, as the mapping wants.
  const long long x = (static_cast<long long>(p.X) - r.Left) * fx / 65536;
  const long long y = (static_cast<long long>(p.Y) - r.Top) * fy / 65536;
  auto clampInt = [](long long v) { return static_cast<int>(std::clamp<long long>(v, INT32_MIN, INT32_MAX)); };
  return {clampInt(x), clampInt(y)};
}

}  // namespace korvel
