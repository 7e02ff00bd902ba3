#pragma once
// The octree colour quantizer: colours are added one by one into a tree of
// depth 8 (one level per bit, most significant first); whenever it holds more
// leaves than allowed, the deepest reducible node folds its children into
// itself. The leaves, read depth first, are the palette.
#include <array>
#include <cstdint>
#include <memory>

#include "core/effects/palettes.h"
#include "core/platform/bitmap.h"

namespace korvel {

struct TOctreeNode {
  bool Leaf = false;
  // 64-bit sums: a leaf may gather every pixel of a large image.
  std::int64_t PixelCount = 0;
  std::int64_t RedSum = 0;
  std::int64_t GreenSum = 0;
  std::int64_t BlueSum = 0;
  std::array<std::unique_ptr<TOctreeNode>, 8> Children;
  TOctreeNode* NextReducible = nullptr;
};

class TColorQuantizer {
 public:
  // maxColors >= 1; colorBits is the tree depth (1..8).
  TColorQuantizer(int maxColors, int colorBits = 8);
  TColorQuantizer(const TColorQuantizer&) = delete;
  TColorQuantizer& operator=(const TColorQuantizer&) = delete;

  // Adds one colour, reducing while the tree holds more than maxColors leaves.
  void AddColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
  // Every pixel of a 24-bit image, rows top to bottom, each left to right.
  void AddImage(const TBitmap& image24);

  int LeafCount() const { return leafCount_; }
  // The leaves' mean colours (sums divided by counts, truncated; black for an
  // empty leaf), depth first with children 0..7.
  TColorPalette Palette() const;

 private:
  // Folds the deepest reducible node into a leaf; false when none is left.
  bool Reduce();

  std::unique_ptr<TOctreeNode> root_;
  int leafCount_ = 0;
  std::array<TOctreeNode*, 8> reducible_{};
  int maxColors_;
  int colorBits_;
};

// A palette made for the image. Without reserve: at most colors entries (no
// more than 256), one per leaf. With reserve: 256 entries, the desktop's 20
// static colours at 0..9 and 246..255, the leaves (at most 236) from entry 10;
// entries between the last leaf and 246 are unused.
TColorPalette MakeOptimizedPalette(const TBitmap& image24, int colors, int colorBits, bool reserveSystemColors);

}  // namespace korvel
