#pragma once
// Integer points and rectangles. A rectangle spans Left..Right-1 and
// Top..Bottom-1; the right column and bottom row are outside it.

namespace korvel {

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The same rectangle with its corners ordered (Left <= Right, Top <= Bottom).
constexpr TRect OrderedRect(int x1, int y1, int x2, int y2) {
  return TRect{x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2, x1 < x2 ? x2 : x1, y1 < y2 ? y2 : y1};
}

}  // namespace korvel
