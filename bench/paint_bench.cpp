// The fill tool on a whole single-colour image, the flood fill through a
// 4000 x 4000 one-pixel maze, and 100 airbrush stamps at size 100.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "core/paint/airbrush.h"
#include "core/paint/flood_fill.h"
#include "tests/support/maze.h"

namespace {

using korvel::bench::kHeight;
using korvel::bench::kWidth;

// Document to 24-bit working copy, fill, and back. Alternating colours means
// every run fills the whole image again.
void BM_FillToolWholeImage(benchmark::State& state) {
  korvel::TBitmap32 image(kWidth, kHeight);
  image.Clear(0xFF204060u);
  bool red = true;
  for (auto _ : state) {
    korvel::FillImageAt(image, kWidth / 2, kHeight / 2, red ? 0x0000FF : 0xFF0000);
    red = !red;
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FillToolWholeImage)->Unit(benchmark::kMillisecond);

void BM_FloodFillWholeImage(benchmark::State& state) {
  korvel::TBitmap work(korvel::TPixelFormat::pf24bit);
  work.SetSize(kWidth, kHeight);
  korvel::TColor from = 0x000000, to = 0x0000FF;
  for (auto _ : state) {
    korvel::FloodFill(work, 0, 0, to, from);
    std::swap(from, to);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFillWholeImage)->Unit(benchmark::kMillisecond);

void BM_FloodFillMaze4000(benchmark::State& state) {
  korvel::TBitmap maze = korvel::test::MazeImage24(4000, 4000);
  korvel::TColor from = 0xFFFFFF, to = 0x0000FF;
  for (auto _ : state) {
    korvel::FloodFill(maze, 0, 0, to, from);
    std::swap(from, to);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FloodFillMaze4000)->Unit(benchmark::kMillisecond);

void BM_Airbrush100StampsSize100(benchmark::State& state) {
  korvel::TBitmap32 image = korvel::bench::SampleImage();
  korvel::TjvAirBrush air;
  air.SetSize(100);
  air.SetIntensity(30);
  air.SetColor(0x3060C0);
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) air.Draw(image.Canvas(), 200 + 37 * i, 300 + 23 * i);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Airbrush100StampsSize100)->Unit(benchmark::kMillisecond);

}  // namespace
