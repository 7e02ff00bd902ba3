#pragma once
// Colour lookups of the colour reduction: each maps a colour to a palette
// index and that entry's colour. They are plain classes, not an interface, so
// the ditherers (templates over the lookup) call them without indirection.
#include <cstdint>
#include <vector>

#include "core/effects/palettes.h"

namespace korvel {

struct TLookupResult {
  std::uint8_t Index = 0;
  std::uint8_t Red = 0;
  std::uint8_t Green = 0;
  std::uint8_t Blue = 0;
};

// Nearest colour by |dr| + |dg| + |db| over a palette of up to 256 entries,
// remembered per 5-bit-per-channel cell: every colour of a cell gets the
// index found for the first of them looked up (or the entry put there first), so
// results depend on the order of the lookups.
class TFastColorLookup {
 public:
  explicit TFastColorLookup(const TColorPalette& palette);

  // Entries that can be returned (unused entries are skipped).
  int ColorCount() const { return colorCount_; }

  TLookupResult Lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const int key = CacheKey(red, green, blue);
    int index = cache_[key];
    if (index < 0) {
      index = Nearest(red, green, blue);
      if (index < 0) return {};  // nothing to choose from
      cache_[key] = static_cast<std::int16_t>(index);
    }
    const TPaletteEntry& e = palette_[index];
    return {static_cast<std::uint8_t>(index), e.Red, e.Green, e.Blue};
  }

  static int CacheKey(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return (blue >> 3) * 1024 + (green >> 3) * 32 + (red >> 3);
  }

 private:
  // -1 when no entry is used.
  int Nearest(int red, int green, int blue) const;

  TColorPalette palette_;
  int colorCount_ = 0;
  std::vector<std::int16_t> cache_;
};

// The 216-colour web cube: each channel to level (c + 3) / 51.
class TNetscapeColorLookup {
 public:
  int ColorCount() const { return 216; }
  TLookupResult Lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    const int r = (red + 3) / 51, g = (green + 3) / 51, b = (blue + 3) / 51;
    return {static_cast<std::uint8_t>(r * 36 + g * 6 + b), static_cast<std::uint8_t>(51 * r),
            static_cast<std::uint8_t>(51 * g), static_cast<std::uint8_t>(51 * b)};
  }
};

// Luminance (77 r + 150 g + 29 b) >> 8 as the grey index.
class TGrayScaleLookup {
 public:
  int ColorCount() const { return 256; }
  TLookupResult Lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    const auto y = static_cast<std::uint8_t>((77 * red + 150 * green + 29 * blue) >> 8);
    return {y, y, y, y};
  }
};

// White (index 1) above half luminance, black (index 0) otherwise.
class TMonochromeLookup {
 public:
  int ColorCount() const { return 2; }
  TLookupResult Lookup(std::uint8_t red, std::uint8_t green, std::uint8_t blue) const {
    const int s = 77 * red + 150 * green + 29 * blue;
    return s > 32512 ? TLookupResult{1, 255, 255, 255} : TLookupResult{0, 0, 0, 0};
  }
};

}  // namespace korvel
