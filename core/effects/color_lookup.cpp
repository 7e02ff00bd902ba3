/*
 * Builds the cached nearest-colour lookup: the constructor seeds the cache, and Nearest does the
 * full scan that Lookup stores on a miss.
 */
#include "core/effects/color_lookup.h"

#include <cstdlib>

namespace korvel {

// Entries past kMaxPaletteEntries are dropped, and all 32768 cells (32 per channel) start empty at
// -1.
TFastColorLookup::TFastColorLookup(const TColorPalette& palette)
    : palette_(palette.begin(), palette.size() > kMaxPaletteEntries ? palette.begin() + kMaxPaletteEntries
                                                                      : palette.end()),
      cache_(32768, -1) {
  // Each used entry claims its own 5-bit cell; when two entries share a cell, the lower index
  // keeps it.
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    const TPaletteEntry& e = palette_[i];
    if (!e.Used) continue;
    ++colorCount_;
    std::int16_t& slot = cache_[CacheKey(e.Red, e.Green, e.Blue)];
    if (slot == -1) slot = static_cast<std::int16_t>(i);
  }
}

int TFastColorLookup::Nearest(int red, int green, int blue) const {
  int best = -1;
  int bestDistance = 0;
  for (std::size_t i = 0; i < palette_.size(); ++i) {
    const TPaletteEntry& e = palette_[i];
    if (!e.Used) continue;
    const int d = std::abs(red - e.Red) + std::abs(green - e.Green) + std::abs(blue - e.Blue);
    if (best < 0 || d < bestDistance) {  // the first of equal distances stays
      best = static_cast<int>(i);
      bestDistance = d;
    }
  }
  return best;
}

}  // namespace korvel
