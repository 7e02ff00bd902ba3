// The effects on a 4000 x 3000 image, each run from a fresh working copy as
// the dialogs do on every control change.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "core/effects/buttonize.h"
#include "core/effects/color_adjust.h"
#include "core/effects/convolve.h"
#include "core/effects/quantize_bitmap.h"

namespace {

using korvel::TBitmap;
using korvel::TBitmap32;
using korvel::TPixelFormat;

// One sample shared by all benchmarks in this file, built on first use, so its cost falls outside
// every timed loop.
const TBitmap32& Sample() {
  static const TBitmap32 image = korvel::bench::SampleImage();
  return image;
}

// The 24-bit conversion of the sample, made once; RunOnCopy copies this ready-made bitmap, so the
// conversion itself is never timed.
const TBitmap& Sample24() {
  static const TBitmap image = [] {
    TBitmap b;
    Sample().AssignTo(b);
    b.SetPixelFormat(TPixelFormat::pf24bit);
    return b;
  }();
  return image;
}

// Copies the 24-bit working copy, then runs the operation on the copy.
template <class Op>
void RunOnCopy(benchmark::State& state, Op op) {
  // Each iteration starts from the unaltered 24-bit image, so in-place effects never compound from
  // one iteration to the next and every run sees the same input.
  for (auto _ : state) {
    TBitmap work = Sample24();
    op(work);
    benchmark::DoNotOptimize(work.ScanLine(0));
  }
}

// The copy alone, the baseline every dialog recompute pays.
void BM_WorkCopy24Only(benchmark::State& s) { RunOnCopy(s, [](TBitmap&) {}); }
void BM_RotateColors(benchmark::State& s) { RunOnCopy(s, [](TBitmap& b) { korvel::RotateColors(b, 37); }); }
void BM_AdjustRGB(benchmark::State& s) {
  // AdjustRGB returns its result; DoNotOptimize on that result's first row keeps the call from
  // being discarded.
  RunOnCopy(s, [](TBitmap& b) { benchmark::DoNotOptimize(korvel::AdjustRGB(b, 40, 90, 200).ScanLine(0)); });
}
void BM_AdjustContrast(benchmark::State& s) { RunOnCopy(s, [](TBitmap& b) { korvel::AdjustContrast(b, -100); }); }
void BM_AdjustDarkness(benchmark::State& s) { RunOnCopy(s, [](TBitmap& b) { korvel::AdjustDarkness(b, 120); }); }
void BM_ButtonizeRect(benchmark::State& s) { RunOnCopy(s, [](TBitmap& b) { korvel::ButtonizeRect(b, 30, 60); }); }
void BM_ButtonizeOvalDoubleRound(benchmark::State& s) {
  RunOnCopy(s, [](TBitmap& b) { korvel::ButtonizeOval(b, 30, 60, "doubleround"); });
}
void BM_QuantizeNetscapeFloydSteinberg(benchmark::State& s) {
  RunOnCopy(s, [](TBitmap& b) {
    // The returned reduced bitmap is kept alive the same way; 8 is the bit depth passed in.
    benchmark::DoNotOptimize(korvel::QuantizeBitmap(b, korvel::rmNetscape, korvel::dmFloydSteinberg, 8).ScanLine(0));
  });
}
void BM_QuantizeOctreeStucki(benchmark::State& s) {
  RunOnCopy(s, [](TBitmap& b) {
    benchmark::DoNotOptimize(korvel::QuantizeBitmap(b, korvel::rmQuantize, korvel::dmStucki, 8).ScanLine(0));
  });
}

// Unlike the copy-based benchmarks, inverts one 32-bit image in place, so iterations alternate
// between inverted and original colours with no copy in the time.
void BM_Invert(benchmark::State& state) {
  TBitmap32 image = Sample();
  for (auto _ : state) {
    korvel::InvertColors(image);
    benchmark::DoNotOptimize(image.Bits());
  }
}

void BM_Convolve5x5(benchmark::State& state) {
  // Weights are indexed row by row over the 5 x 5 neighbourhood: 12 is the centre and 7, 11, 13
  // and 17 are the pixels directly above, left, right and below it.
  korvel::TConvolutionWeights sharpen{};
  sharpen[7] = sharpen[11] = sharpen[13] = sharpen[17] = -1;
  sharpen[12] = 8;
  for (int k = 0; k < 25; ++k) sharpen[k] += 1;  // every weight non-zero: the full 25 taps
  for (auto _ : state) {
    // A fresh copy every iteration, so the filter always reads the original sample; the copy is
    // part of the measured time.
    TBitmap32 image = Sample();
    korvel::Convolve5x5(sharpen, 29, image);
    benchmark::DoNotOptimize(image.Bits());
  }
}

// Registration order is the order the benchmarks run and are listed in; every one reports
// milliseconds.
BENCHMARK(BM_WorkCopy24Only)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateColors)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustRGB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustContrast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AdjustDarkness)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Invert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ButtonizeRect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ButtonizeOvalDoubleRound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Convolve5x5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantizeNetscapeFloydSteinberg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuantizeOctreeStucki)->Unit(benchmark::kMillisecond);

}  // namespace
