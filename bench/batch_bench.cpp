// The command-line tool's steps on a 4000 x 3000 image: a dialog's 24-bit
// working copy, and whole operations as the tool runs them (working copy,
// computation, apply with its alpha rule, undo snapshot).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/bench_support.h"
#include "core/app/batch_command_line.h"
#include "core/app/batch_session.h"
#include "core/effects/working_copy.h"

namespace {

using korvel::TBitmap32;

const TBitmap32& Sample() {
  static const TBitmap32 image = korvel::bench::SampleImage();
  return image;
}

void BM_WorkingCopy24(benchmark::State& state) {
  for (auto _ : state) {
    korvel::TBitmap copy = korvel::MakeWorkingCopy(Sample(), korvel::TPixelFormat::pf24bit);
    benchmark::DoNotOptimize(copy.ScanLine(0));
  }
}

// One operation of a command line, run again and again on the session's
// document (the sample image to start with).
void RunOperation(benchmark::State& state, const char* operation) {
  const korvel::BatchJob job = korvel::ParseBatchCommandLine({"new:4000x3000", "out.png", operation});
  korvel::BatchSession session;
  session.Open(job);
  std::copy(Sample().Bits(), Sample().Bits() + Sample().PixelCount(), session.Doc().Image().Bits());
  for (auto _ : state) {
    session.Run(job.Operations[0]);
    benchmark::DoNotOptimize(session.Doc().Image().Bits());
  }
}

void BM_BatchContrast(benchmark::State& s) { RunOperation(s, "contrast=-100"); }
void BM_BatchRotate90(benchmark::State& s) { RunOperation(s, "rotate=90"); }
void BM_BatchGradient(benchmark::State& s) { RunOperation(s, "gradient=horizontal,0,0,4000,3000"); }

BENCHMARK(BM_WorkingCopy24)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchContrast)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchRotate90)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchGradient)->Unit(benchmark::kMillisecond);

}  // namespace
