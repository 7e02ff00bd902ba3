#include "core/effects/convolve.h"

#include <algorithm>
#include <vector>

#include "core/effects/parallel_rows.h"

namespace korvel {

namespace {

// Rows are worked in blocks of this many pixels with a fixed trip count, which
// the compiler vectorises; the last block may run past the row into padding.
constexpr int kBlock = 64;

// Built for AVX2 as well, picked at run time where the processor has it.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define KORVEL_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define KORVEL_VECTOR_CLONES
#endif

// sum[i] += weight * src[i] over whole blocks.
KORVEL_VECTOR_CLONES
void AccumulateRow(std::uint32_t* __restrict sum, const std::uint8_t* __restrict src, std::uint32_t weight,
                   int blocks) {
  for (int b = 0; b < blocks; ++b, sum += kBlock, src += kBlock)
    for (int i = 0; i < kBlock; ++i) sum[i] += weight * src[i];
}

// q = trunc(S / divider) over whole blocks. A double quotient truncates
// exactly: |S| < 2^31 and a divider of at most 255 keep any non-integer
// quotient at least 1/255 away from an integer, far beyond the rounding error.
KORVEL_VECTOR_CLONES
void DivideRow(const std::uint32_t* __restrict sum, std::int32_t* __restrict q, double divider, int blocks) {
  for (int b = 0; b < blocks; ++b, sum += kBlock, q += kBlock)
    for (int i = 0; i < kBlock; ++i)
      q[i] = static_cast<std::int32_t>(static_cast<double>(static_cast<std::int32_t>(sum[i])) / divider);
}

}  // namespace

void Convolve5x5(const TConvolutionWeights& weights, int divider, TBitmap32& image) {
  const int w = image.Width();
  const int h = image.Height();
  if (w < 5 || h < 5) return;
  const double div = ClampDivider(divider);

  // The original channels, one plane each, so every sum reads unchanged
  // pixels and the inner loops run over plain byte rows. Padding lets the last
  // block of the last row read past its end.
  const std::size_t n = static_cast<std::size_t>(w) * h;
  std::vector<std::uint8_t> planes[3];
  for (auto& plane : planes) plane.resize(n + kBlock);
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
  const int blocks = (inner + kBlock - 1) / kBlock;
  ParallelRows(h - 4, static_cast<long long>(n) * 25, [&](int r0, int r1) {
    // Unsigned sums wrap exactly as the signed 32-bit sums would.
    std::vector<std::uint32_t> sums(static_cast<std::size_t>(blocks) * kBlock);
    std::vector<std::int32_t> quotients[3];
    for (auto& q : quotients) q.resize(sums.size());
    for (int y = r0 + 2; y < r1 + 2; ++y) {
      for (int c = 0; c < 3; ++c) {
        std::fill(sums.begin(), sums.end(), 0u);
        for (int k = 0; k < 25; ++k) {
          const auto wk = static_cast<std::uint32_t>(weights[k]);
          if (wk == 0) continue;
          const int dx = k % 5 - 2, dy = k / 5 - 2;
          const std::uint8_t* src = planes[c].data() + static_cast<std::size_t>(y + dy) * w + 2 + dx;
          AccumulateRow(sums.data(), src, wk, blocks);
        }
        DivideRow(sums.data(), quotients[c].data(), div, blocks);
      }
      TColor32* out = image.ScanLine(y) + 2;
      for (int i = 0; i < inner; ++i) {
        TColor32 pixel = 0xFF000000u;
        for (int c = 0; c < 3; ++c) {
          const int q = quotients[c][i];
          const TColor32 v = q > 254 ? 255u : q < 1 ? 0u : static_cast<TColor32>(q);
          pixel |= v << (16 - 8 * c);
        }
        out[i] = pixel;
      }
    }
  });
}

}  // namespace korvel
