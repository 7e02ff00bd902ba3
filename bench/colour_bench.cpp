// Choosing a palette: the largest picture ("Web Cube") drawn and stretched
// over the palette control, as one palette change does.
#include <benchmark/benchmark.h>

#include "core/colour/palette_mapping.h"
#include "core/colour/palette_pictures.h"

namespace {

void BM_PaletteChangeWebCube(benchmark::State& state) {
  for (auto _ : state) {
    const korvel::TBitmap32 picture = korvel::PalettePicture(3);
    korvel::TBitmap32 shown = korvel::StretchToControl(picture, 129, 156);
    benchmark::DoNotOptimize(shown.Bits());
  }
}
BENCHMARK(BM_PaletteChangeWebCube)->Unit(benchmark::kMillisecond);

}  // namespace
