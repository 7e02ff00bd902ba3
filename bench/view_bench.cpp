// One repaint of the canvas view: the visible part of the sample image at a
// zoom of 1.1, as a full-HD view shows it.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "core/canvas/view_mapping.h"

namespace {

void BM_CanvasRepaintFullHd(benchmark::State& state) {
  const korvel::TBitmap32 image = korvel::bench::SampleImage();
  const korvel::TRect shown = korvel::ImageRectInView(image.Width(), image.Height(), 1.1f, 1920, 1080, 500, 400);
  const korvel::TRect view{0, 0, 1920, 1080};
  for (auto _ : state) {
    korvel::TBitmap32 pixels = korvel::ViewPixels(image, shown, view);
    benchmark::DoNotOptimize(pixels.Bits());
  }
}
BENCHMARK(BM_CanvasRepaintFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
