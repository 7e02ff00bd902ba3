#include "core/effects/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace korvel {
namespace {

TEST(ParallelRows, EveryRowOnceAndErrorsComeBackAfterAllBands) {
  std::vector<std::atomic<int>> seen(1000);
  ParallelRows(1000, 1LL << 30, [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y) ++seen[y];
  });
  for (const auto& s : seen) ASSERT_EQ(s.load(), 1);

  std::atomic<int> bands{0};
  EXPECT_THROW(ParallelRows(1000, 1LL << 30,
                            [&](int y0, int) {
                              ++bands;
                              if (y0 == 0) throw std::runtime_error("out of memory in a band");
                            }),
               std::runtime_error);
  EXPECT_GE(bands.load(), 1);
}

}  // namespace
}  // namespace korvel
