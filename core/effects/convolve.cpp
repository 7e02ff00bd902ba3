#include "core/effects/convolve.h"

#include <algorithm>
#include <vector>

#include "core/effects/parallel_rows.h"

namespace korvel {

void Convolve5x5(const TConvolutionWeights& weights, int divider, TBitmap32& image) {
  const int w = image.Width();
  const int h = image.Height();
  if (w < 5 || h < 5) return;
  const int div = ClampDivider(divider);

  // The original channels, one plane each, so every sum reads unchanged
  // pixels and the inner loops run over plain byte rows.
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::vector<std::uint8_t> planes[3];
  for (auto& plane : planes) plane.resize(n);
  ParallelRows(h, static_cast<long long>(n), [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) {
      const TColor32* row = image.ScanLine(y);
      const std::size_t base = static_cast<std::size_t>(y) * w;
      for (int x = 0; x < w; ++x) {
        planes[0][base + x] = RedComponent(row[x]);
        planes[1][base + x] = GreenComponent(row[x]);
        planes[2][base + x] = BlueComponent(row[x]);
      }
    }
  });

  const int inner = w - 4;
  ParallelRows(h - 4, static_cast<long long>(n) * 25, [&](int r0, int r1) {
    // Unsigned sums wrap exactly as the signed 32-bit sums would.
    std::vector<std::uint32_t> sums[3];
    for (auto& s : sums) s.resize(inner);
    for (int y = r0 + 2; y < r1 + 2; ++y) {
      for (int c = 0; c < 3; ++c) {
        std::uint32_t* sum = sums[c].data();
        std::fill(sum, sum + inner, 0u);
        for (int k = 0; k < 25; ++k) {
          const auto wk = static_cast<std::uint32_t>(weights[k]);
          if (wk == 0) continue;
          const int dx = k % 5 - 2, dy = k / 5 - 2;
          const std::uint8_t* src = planes[c].data() + static_cast<std::size_t>(y + dy) * w + 2 + dx;
          for (int i = 0; i < inner; ++i) sum[i] += wk * src[i];
        }
      }
      TColor32* out = image.ScanLine(y) + 2;
      for (int i = 0; i < inner; ++i) {
        TColor32 pixel = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
          const int q = static_cast<std::int32_t>(sums[c][i]) / div;
          const TColor32 v = q > 254 ? 255u : q < 1 ? 0u : static_cast<TColor32>(q);
          pixel |= v << (16 - 8 * c);
        }
        out[i] = pixel;
      }
    }
  });
}

}  // namespace korvel
