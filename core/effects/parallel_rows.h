#pragma once
// Splits a per-row loop across cores. Only for loops whose rows are
// independent of each other; small images run on the calling thread.
#include <algorithm>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace korvel {

// Calls body(firstRow, endRow) on disjoint bands covering 0..rows-1.
// work is a rough count of pixels, to keep threads off tiny images.
template <class Body>
void ParallelRows(int rows, long long work, Body&& body) {
  constexpr long long kMinWorkPerThread = 1 << 18;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const long long byWork = std::max(1LL, work / kMinWorkPerThread);
  const int threads = static_cast<int>(std::min<long long>({cores, byWork, std::max(rows, 1), 16}));
  if (threads <= 1) {
    body(0, rows);
    return;
  }
  // The first error of any band comes back to the caller once every band
  // has finished.
  std::exception_ptr error;
  std::mutex errorMutex;
  auto run = [&](int y0, int y1) {
    try {
      body(y0, y1);
    } catch (...) {
      const std::lock_guard lock(errorMutex);
      if (!error) error = std::current_exception();
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  const int band = (rows + threads - 1) / threads;
  auto bandOf = [&](int t) { return std::pair{std::min(rows, t * band), std::min(rows, (t + 1) * band)}; };
  int t = 1;
  try {
    for (; t < threads; ++t) {
      const auto [y0, y1] = bandOf(t);
      if (y0 < y1) pool.emplace_back([&run, y0 = y0, y1 = y1] { run(y0, y1); });
    }
  } catch (const std::system_error&) {
    // No more threads to be had: the rest runs here.
    for (; t < threads; ++t) {
      const auto [y0, y1] = bandOf(t);
      if (y0 < y1) run(y0, y1);
    }
  }
  run(0, std::min(rows, band));
  for (std::thread& th : pool) th.join();
  if (error) std::rethrow_exception(error);
}

}  // namespace korvel
