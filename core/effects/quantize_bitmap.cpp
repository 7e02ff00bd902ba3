/*
 * Reduces a bitmap to an 8-bit indexed one. QuantizeBitmap checks the modes, MakePalette picks or
 * builds the palette, and a lookup type is chosen per mode. Map then sizes the result, writes its
 * colour table and lets MapWithDitherer pick the ditherer. MapRows drives every ditherer through
 * the same InRow, Column, Dither and NextLine calls, so each keeps its own error state from row to
 * row.
 */
#include "core/effects/quantize_bitmap.h"

#include <stdexcept>

#include "core/effects/color_lookup.h"
#include "core/effects/ditherers.h"
#include "core/effects/octree_quantizer.h"

namespace korvel {

namespace {

// Rows top to bottom, each in the ditherer's order.
template <class Ditherer>
void MapRows(const TBitmap& input, TBitmap& result, Ditherer& ditherer) {
  for (int y = 0; y < input.Height(); ++y) {
    const std::uint8_t* in = input.ScanLine(y);
    std::uint8_t* out = result.ScanLine(y);
    // The ditherer decides the column order. On reversed rows x runs from width - 1 down to 0, and
    // each index still lands at its own x.
    while (ditherer.InRow()) {
      const int x = ditherer.Column();
      const std::uint8_t* p = in + 3 * x;
      // The source row is blue, green, red.
      out[x] = ditherer.Dither(p[2], p[1], p[0]);
    }
    // Must follow every row: it reverses the direction and resets the column, so InRow is true
    // again for the next row.
    ditherer.NextLine();
  }
}

// False when the dither mode has no ditherer.
template <class Lookup>
bool MapWithDitherer(const TBitmap& input, TBitmap& result, Lookup& lookup, int ditherMode) {
  const int w = input.Width();
  switch (ditherMode) {
    case dmNearest: {
      TDitherEngine<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmFloydSteinberg: {
      TFloydSteinbergDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmStucki: {
      TStuckiDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmSierra: {
      TSierraDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmJaJuNI: {
      TJaJuNiDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmSteveArche: {
      TSteveArcheDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    case dmBurkes: {
      TBurkesDitherer<Lookup> d(lookup, w);
      MapRows(input, result, d);
      return true;
    }
    default:
      return false;
  }
}

TColorPalette MakePalette(const TBitmap& input, int mode, int reductionBits, const TColorPalette* customPalette) {
  switch (mode) {
    case rmWindows20: return MakeDefaultPalette();
    case rmWindows256: return MakeHalftonePalette();
    case rmWindowsGray: return MakeFourGrayPalette();
    case rmMonochrome: return MakeBlackWhitePalette();
    case rmGrayScale: return MakeGrayPalette();
    case rmNetscape: return MakeWebPalette();
    // The colour count comes from the bits, and the tree depth is always 8.
    case rmQuantize: return MakeOptimizedPalette(input, QuantizeColorCount(reductionBits), 8, false);
    // The 256 passed here is ignored, since the reserve fixes the leaf count at 236.
    case rmQuantizeWindows: return MakeOptimizedPalette(input, 256, 8, true);
    // Without a custom palette the palette is empty.
    case rmPalette: return customPalette ? *customPalette : TColorPalette{};
    default: return {};
  }
}

template <class Lookup>
TBitmap Map(const TBitmap& input, Lookup& lookup, const TColorPalette& palette, int ditherMode) {
  // A lookup with no colours yields an empty 8-bit bitmap before the result is sized.
  if (lookup.ColorCount() == 0) return TBitmap(TPixelFormat::pf8bit);
  TBitmap result(TPixelFormat::pf8bit);
  result.SetSize(input.Width(), input.Height());
  result.Palette() = ColorTable(palette);
  // A ditherer-less mode discards the already sized result.
  if (!MapWithDitherer(input, result, lookup, ditherMode)) return TBitmap(TPixelFormat::pf8bit);
  return result;
}

}  // namespace

int QuantizeColorCount(int reductionBits) {
  // Brings any int into 0..31 first. For example, 4 gives 16, 15 and 24 give 256, 32 gives 0 and
  // so 1, and -1 gives 31 and so 256.
  const int bits = ((reductionBits % 32) + 32) % 32;
  // More than 256 colours cannot fit an 8-bit result.
  return bits >= 8 ? 256 : 1 << bits;
}

TBitmap QuantizeBitmap(TBitmap& input, int mode, int ditherMode, int reductionBits,
                       const TColorPalette* customPalette) {
  // Runs before every check, so even a rejected call leaves the input 24-bit.
  input.SetPixelFormat(TPixelFormat::pf24bit);
  if (mode == rmNone) return input;
  // Checked before the empty-input test, so an unknown mode with an empty input returns an empty
  // bitmap instead of throwing.
  if (mode < rmNone || mode > rmPalette) return TBitmap(TPixelFormat::pf8bit);
  if (input.Empty()) throw std::invalid_argument("Invalid image dimensions");
  // Negative modes and dmOrdered or higher give an empty bitmap.
  if (ditherMode < dmNearest || ditherMode >= dmOrdered) return TBitmap(TPixelFormat::pf8bit);

  // Built for every mode, because it supplies the colour table even when a fixed lookup type picks
  // the indices.
  const TColorPalette palette = MakePalette(input, mode, reductionBits, customPalette);
  switch (mode) {
    case rmMonochrome: {
      TMonochromeLookup lookup;
      return Map(input, lookup, palette, ditherMode);
    }
    case rmGrayScale: {
      TGrayScaleLookup lookup;
      return Map(input, lookup, palette, ditherMode);
    }
    case rmNetscape: {
      TNetscapeColorLookup lookup;
      return Map(input, lookup, palette, ditherMode);
    }
    // All other modes search the palette built above.
    default: {
      TFastColorLookup lookup(palette);
      return Map(input, lookup, palette, ditherMode);
    }
  }
}

}  // namespace korvel
