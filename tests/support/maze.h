#pragma once
// A one-pixel maze: a random spanning tree of corridors on a 24-bit image.
// Corridors are white, walls black; every corridor pixel is 4-connected to
// every other, and the corridors wind through the whole image.
#include <cstdint>
#include <random>
#include <vector>

#include "core/platform/bitmap.h"

namespace korvel::test {

inline TBitmap MazeImage24(int w, int h, std::uint32_t seed = 7) {
  TBitmap image(TPixelFormat::pf24bit);
  image.SetSize(w, h);  // all black
  auto open = [&](int x, int y) {
    std::uint8_t* p = image.ScanLine(y) + 3 * x;
    p[0] = p[1] = p[2] = 255;
  };
  // Cells sit at even coordinates; the wall between two cells is opened when
  // the walk passes from one to the other.
  const int cw = (w + 1) / 2, ch = (h + 1) / 2;
  std::vector<std::uint8_t> seen(static_cast<std::size_t>(cw) * ch, 0);
  std::vector<int> stack{0};
  seen[0] = 1;
  open(0, 0);
  std::mt19937 rng(seed);
  const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
  while (!stack.empty()) {
    const int cell = stack.back();
    const int cx = cell % cw, cy = cell / cw;
    int choices[4], n = 0;
    for (int d = 0; d < 4; ++d) {
      const int nx = cx + dx[d], ny = cy + dy[d];
      if (nx >= 0 && ny >= 0 && nx < cw && ny < ch && !seen[static_cast<std::size_t>(ny) * cw + nx]) choices[n++] = d;
    }
    if (n == 0) {
      stack.pop_back();
      continue;
    }
    const int d = choices[rng() % n];
    const int nx = cx + dx[d], ny = cy + dy[d];
    seen[static_cast<std::size_t>(ny) * cw + nx] = 1;
    open(2 * cx + dx[d], 2 * cy + dy[d]);
    open(2 * nx, 2 * ny);
    stack.push_back(ny * cw + nx);
  }
  return image;
}

}  // namespace korvel::test
