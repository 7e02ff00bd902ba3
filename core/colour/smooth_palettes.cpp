/*
 * Generates the four palettes drawn from formulas rather than charts: a hue-by-brightness strip,
 * an isometric web-safe cube, a spectrum, and a colour triangle. Each builds a fresh bitmap and
 * sets pixels one by one. Channel rounds and clamps every computed component to 0..255. The cube
 * and triangle share the Vec helpers for parallelogram and barycentric tests.
 */
#include "core/colour/smooth_palettes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace korvel {

namespace {

// Halves round away from zero, so 127.5 gives 128. Values outside 0..255 are clamped.
std::uint8_t Channel(double v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0L, 255L)); }

struct Rgb {
  double r, g, b;
};

// Fully saturated colour of a hue in degrees, components 0..1.
Rgb HueColor(double degrees) {
  // Six 60-degree sectors. 90 degrees gives h = 1.5, sector 1, f = 0.5, and the colour (0.5, 1,
  // 0).
  const double h = std::fmod(degrees, 360.0) / 60.0;
  const int sector = static_cast<int>(h);
  const double f = h - sector;
  switch (sector) {
    case 0: return {1, f, 0};
    case 1: return {1 - f, 1, 0};
    case 2: return {0, 1, f};
    case 3: return {0, 1 - f, 1};
    case 4: return {f, 0, 1};
    default: return {1, 0, 1 - f};
  }
}

struct Vec {
  double x, y;
};
Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double Cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }

// p = origin + s * u + t * v; false when p is not on the parallelogram.
bool ParallelogramCoords(Vec p, Vec origin, Vec u, Vec v, double& s, double& t) {
  constexpr double kEdge = 1e-9;
  const Vec d = p - origin;
  // Solves d = s*u + t*v by Cramer's rule with 2D cross products. The faces used here never have
  // parallel edges, so det is never zero.
  const double det = Cross(u, v);
  s = Cross(d, v) / det;
  t = Cross(u, d) / det;
  // The 1e-9 tolerance counts points lying exactly on an edge as inside.
  return s >= -kEdge && s <= 1 + kEdge && t >= -kEdge && t <= 1 + kEdge;
}

// One of 16 levels 00, 11h ... FFh along a face edge.
std::uint8_t CubeStep(double s) { return static_cast<std::uint8_t>(std::clamp(static_cast<int>(s * 16), 0, 15) * 0x11); }

}  // namespace

TBitmap32 GammaPicture() {
  // Columns 0..22 ramp from black to the hue at level 250, and columns 23..44 ramp on to white.
  // For a red row, column 11 gives 250 * 11 / 22 = 125, and column 33 gives 252.5, rounded to 253.
  constexpr int kWidth = 45, kHeight = 96, kFullColumn = 22, kLastColumn = 44;
  // 96 rows at 360/98 degrees put the last row near 349 degrees, so the strip stops short of
  // wrapping back to red.
  constexpr double kHuePerRow = 360.0 / 98.0;
  constexpr double kFullLevel = 250.0;
  TBitmap32 picture(kWidth, kHeight);
  for (int row = 0; row < kHeight; ++row) {
    const Rgb hue = HueColor(row * kHuePerRow);
    const std::array<double, 3> full = {hue.r * kFullLevel, hue.g * kFullLevel, hue.b * kFullLevel};
    for (int col = 0; col < kWidth; ++col) {
      std::array<std::uint8_t, 3> c{};
      for (int k = 0; k < 3; ++k) {
        c[k] = col <= kFullColumn
                   ? Channel(full[k] * col / kFullColumn)
                   : Channel(full[k] + (255.0 - full[k]) * (col - kFullColumn) / (kLastColumn - kFullColumn));
      }
      picture.SetPixel(col, row, Color32(c[0], c[1], c[2]));
    }
  }
  return picture;
}

TBitmap32 WebCubePicture() {
  constexpr int kWidth = 319, kHeight = 376;
  // The hexagon: centre, distance to the top and bottom corners, half width.
  constexpr double kCx = 159.0, kCy = 191.5, kRadius = 179.5, kHalfWidth = 155.5;
  const Vec top{kCx, kCy - kRadius}, bottom{kCx, kCy + kRadius};
  const Vec upperRight{kCx + kHalfWidth, kCy - kRadius / 2}, lowerRight{kCx + kHalfWidth, kCy + kRadius / 2};
  const Vec upperLeft{kCx - kHalfWidth, kCy - kRadius / 2}, lowerLeft{kCx - kHalfWidth, kCy + kRadius / 2};

  TBitmap32 picture(kWidth, kHeight);
  // Pixels outside all three faces keep this near-white background.
  picture.Clear(Color32(0xFD, 0xFD, 0xFD));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      // Pixel centres are tested, half a pixel in from the corner.
      const Vec p{x + 0.5, y + 0.5};
      double s = 0, t = 0;
      // Blue face: from the blue corner red grows toward magenta, green toward cyan.
      if (ParallelogramCoords(p, top, upperRight - top, upperLeft - top, s, t)) {
        picture.SetPixel(x, y, Color32(CubeStep(s), CubeStep(t), 0xFF));
      } else if (ParallelogramCoords(p, lowerRight, upperRight - lowerRight, bottom - lowerRight, s, t)) {
        // Red face: from the red corner blue grows toward magenta, green toward yellow.
        picture.SetPixel(x, y, Color32(0xFF, CubeStep(t), CubeStep(s)));
      } else if (ParallelogramCoords(p, lowerLeft, upperLeft - lowerLeft, bottom - lowerLeft, s, t)) {
        // Green face: from the green corner blue grows toward cyan, red toward yellow.
        picture.SetPixel(x, y, Color32(CubeStep(t), 0xFF, CubeStep(s)));
      }
    }
  return picture;
}

TBitmap32 VisibleLightPicture() {
  constexpr int kSize = 140;
  struct Stop {
    int column;
    std::uint32_t rgb;
  };
  // Each column blends the two stops around it, and every row of a column gets the same colour.
  static constexpr std::array<Stop, 10> kStops = {{{0, 0x630064},
                                                   {8, 0x8200C0},
                                                   {14, 0x6700FD},
                                                   {21, 0x0106FE},
                                                   {38, 0x00FBFD},
                                                   {45, 0x00FD12},
                                                   {70, 0xFDFB00},
                                                   {93, 0xFD0000},
                                                   {111, 0xFD0000},
                                                   {139, 0x640000}}};
  auto component = [](std::uint32_t rgb, int shift) { return static_cast<double>((rgb >> shift) & 0xFF); };
  TBitmap32 picture(kSize, kSize);
  for (int x = 0; x < kSize; ++x) {
    std::size_t i = 0;
    while (i + 2 < kStops.size() && x > kStops[i + 1].column) ++i;
    const Stop& a = kStops[i];
    const Stop& b = kStops[i + 1];
    const double f = static_cast<double>(x - a.column) / (b.column - a.column);
    auto mix = [&](int shift) { return Channel(component(a.rgb, shift) + (component(b.rgb, shift) - component(a.rgb, shift)) * f); };
    const TColor32 c = Color32(mix(16), mix(8), mix(0));
    for (int y = 0; y < kSize; ++y) picture.SetPixel(x, y, c);
  }
  return picture;
}

TBitmap32 MaxwellTrianglePicture() {
  constexpr int kWidth = 150, kHeight = 135;
  const Vec green{74, 5}, blue{0, 134}, red{148, 134};
  // The signed doubled area normalises the weights to sum to 1, whatever the corner order.
  const double area = Cross(blue - green, red - green);
  TBitmap32 picture(kWidth, kHeight);
  picture.Clear(Color32(0, 0, 0));
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const Vec p{static_cast<double>(x), static_cast<double>(y)};
      // Barycentric weights: each corner's share is the area opposite it.
      const double wg = Cross(blue - p, red - p) / area;
      const double wb = Cross(red - p, green - p) / area;
      const double wr = Cross(green - p, blue - p) / area;
      constexpr double kEdge = -1e-9;
      // Pixels outside the triangle keep the black set by Clear.
      if (wg < kEdge || wb < kEdge || wr < kEdge) continue;
      // Dividing by the largest weight makes the strongest component 255. The centre, at one third
      // each, becomes white, and each corner becomes its pure colour.
      const double largest = std::max({wr, wg, wb});
      picture.SetPixel(x, y, Color32(Channel(255 * wr / largest), Channel(255 * wg / largest), Channel(255 * wb / largest)));
    }
  return picture;
}

}  // namespace korvel
