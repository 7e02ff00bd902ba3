/*
 * Builds the octree quantizer and the optimized palette from it. AddImage feeds each 24-bit pixel
 * to AddColor, which descends one level per bit and creates nodes on demand, chaining each new
 * inner node onto the reducible list of its level. Whenever the leaf count passes the limit,
 * Reduce folds the node at the head of the deepest non-empty list into a leaf. Palette walks the
 * finished tree depth first, and MakeOptimizedPalette either returns those leaves or places them
 * between the 20 system colours.
 */
#include "core/effects/octree_quantizer.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/platform/system_palettes.h"

namespace korvel {

// Out-of-range arguments are corrected rather than rejected: maxColors 0 becomes 1, and colorBits
// 12 becomes 8 while 0 becomes 1.
TColorQuantizer::TColorQuantizer(int maxColors, int colorBits)
    : maxColors_(std::max(1, maxColors)), colorBits_(std::clamp(colorBits, 1, 8)) {}

void TColorQuantizer::AddColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  std::unique_ptr<TOctreeNode>* slot = &root_;
  for (int level = 0;; ++level) {
    if (!*slot) {
      *slot = std::make_unique<TOctreeNode>();
      TOctreeNode* fresh = slot->get();
      // Only a node created at depth colorBits_ is a leaf and counts toward leafCount_. A
      // shallower node is pushed to the front of its level's list, so Reduce takes the most
      // recently created node of that level first.
      if (level == colorBits_) {
        fresh->Leaf = true;
        ++leafCount_;
      } else {
        fresh->NextReducible = reducible_[level];
        reducible_[level] = fresh;
      }
    }
    TOctreeNode* node = slot->get();
    if (node->Leaf) {
      node->PixelCount += 1;
      node->RedSum += red;
      node->GreenSum += green;
      node->BlueSum += blue;
      break;
    }
    const int shift = 7 - level;
    // The level's bit of red, green and blue forms the child index. For example, at level 0 (shift
    // 7), red 200, green 100 and blue 130 give 4 | 0 | 1 = 5.
    const int child = (((red >> shift) & 1) << 2) | (((green >> shift) & 1) << 1) | ((blue >> shift) & 1);
    slot = &node->Children[child];
  }
  // Reduction stops once the count is back within the limit, or when Reduce finds no node left to
  // fold.
  while (leafCount_ > maxColors_ && Reduce()) {
  }
}

void TColorQuantizer::AddImage(const TBitmap& image24) {
  if (image24.PixelFormat() != TPixelFormat::pf24bit) throw std::logic_error("The quantizer reads 24-bit rows");
  for (int y = 0; y < image24.Height(); ++y) {
    const std::uint8_t* p = image24.ScanLine(y);
    // The rows store blue, green, red, so the bytes are passed to AddColor in reverse.
    for (int x = 0; x < image24.Width(); ++x, p += 3) AddColor(p[2], p[1], p[0]);
  }
}

bool TColorQuantizer::Reduce() {
  int level = colorBits_ - 1;
  while (level > 0 && !reducible_[level]) --level;
  TOctreeNode* node = reducible_[level];
  if (!node) return false;
  reducible_[level] = node->NextReducible;
  node->NextReducible = nullptr;
  // The deeper levels are already reduced, so every child is a leaf.
  int children = 0;
  for (auto& child : node->Children) {
    if (!child) continue;
    node->PixelCount += child->PixelCount;
    node->RedSum += child->RedSum;
    node->GreenSum += child->GreenSum;
    node->BlueSum += child->BlueSum;
    child.reset();
    ++children;
  }
  node->Leaf = true;
  // The node itself becomes one leaf. Folding 3 children therefore lowers the count by 2.
  leafCount_ -= children - 1;
  return true;
}

TColorPalette TColorQuantizer::Palette() const {
  TColorPalette palette;
  std::vector<const TOctreeNode*> stack;
  if (root_) stack.push_back(root_.get());
  while (!stack.empty()) {
    const TOctreeNode* node = stack.back();
    stack.pop_back();
    if (node->Leaf) {
      if (node->PixelCount == 0) {
        palette.push_back({0, 0, 0});
      } else {
        palette.push_back({static_cast<std::uint8_t>(node->RedSum / node->PixelCount),
                           static_cast<std::uint8_t>(node->GreenSum / node->PixelCount),
                           static_cast<std::uint8_t>(node->BlueSum / node->PixelCount)});
      }
      continue;
    }
    for (int i = 7; i >= 0; --i)  // pushed in reverse so child 0 comes out first
      if (node->Children[i]) stack.push_back(node->Children[i].get());
  }
  return palette;
}

TColorPalette MakeOptimizedPalette(const TBitmap& image24, int colors, int colorBits, bool reserveSystemColors) {
  constexpr int kReserved = 20;
  // With the reserve, colors is ignored and at most 236 leaves are allowed, so they fit between
  // the two system blocks.
  const int maxColors = reserveSystemColors ? kMaxPaletteEntries - kReserved : std::clamp(colors, 1, kMaxPaletteEntries);
  TColorQuantizer quantizer(maxColors, colorBits);
  quantizer.AddImage(image24);
  TColorPalette leaves = quantizer.Palette();
  if (!reserveSystemColors) return leaves;

  // Entries start unused and black. Copying at most 236 leaves from entry 10 stops before 246, so
  // the upper system block is never overwritten.
  TColorPalette palette(kMaxPaletteEntries, TPaletteEntry{0, 0, 0, false});
  const auto& system = DefaultPalette20();
  auto entry = [](TColor c) { return TPaletteEntry{GetRValue(c), GetGValue(c), GetBValue(c)}; };
  for (int i = 0; i < 10; ++i) {
    palette[i] = entry(system[i]);
    palette[kMaxPaletteEntries - 10 + i] = entry(system[10 + i]);
  }
  std::copy(leaves.begin(), leaves.end(), palette.begin() + 10);
  return palette;
}

}  // namespace korvel
