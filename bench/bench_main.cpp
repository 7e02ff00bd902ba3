// Runs every benchmark and prints each one's time as a ratio to one memcpy of
// a 4000 x 3000 32-bit image, measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

// The baseline every ratio divides by: one copy of kPixels 4-byte values, with ClobberMemory so
// the copy into b is really performed and counted in each iteration.
void BM_Memcpy(benchmark::State& state) {
  std::vector<std::uint32_t> a(korvel::bench::kPixels, 0x12345678u), b(korvel::bench::kPixels);
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size() * 4);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Memcpy)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // Keeps the normal console output, then records each iteration run's adjusted real time under
  // its benchmark name; aggregate rows such as means are skipped, and a repeated name overwrites
  // the earlier time.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
  }
  void PrintRatios() const {
    auto base = times_.find("BM_Memcpy");
    // Prints no ratios when the memcpy benchmark was filtered out or measured zero, since every
    // ratio divides by its time.
    if (base == times_.end() || base->second <= 0) return;
    std::printf("\nRatio to one memcpy of a 4000 x 3000 image (%.3f ms):\n", base->second);
    for (const auto& [name, t] : times_) std::printf("  %-48s %8.2f\n", name.c_str(), t / base->second);
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
