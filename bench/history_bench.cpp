// A push into a full undo ring costs about one image copy.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "core/app/document.h"

namespace {

void BM_PushUndoFullRing(benchmark::State& state) {
  korvel::Document doc;
  doc.ResetUndo();
  doc.ResetImage(korvel::bench::kWidth, korvel::bench::kHeight, 0xFFFFFFFF);
  doc.SetUndoBase(doc.Image());
  for (int i = 0; i < korvel::Document::kUndoSlots; ++i) doc.PushUndo();
  for (auto _ : state) {
    doc.PushUndo();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PushUndoFullRing)->Unit(benchmark::kMillisecond);

}  // namespace
