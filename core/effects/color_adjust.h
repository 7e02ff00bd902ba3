#pragma once
// Per-pixel colour adjustments. The dialog operations work on 24-bit working
// copies (bytes blue, green, red); Invert works on the 32-bit document image.
// Arithmetic is integer, divisions truncate toward zero, results are clamped
// with ClampByte.
#include <cstdint>

#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"

namespace korvel {

constexpr std::uint8_t ClampByte(int x) { return static_cast<std::uint8_t>(x > 255 ? 255 : x < 0 ? 0 : x); }

// Converts the image to 24 bits, then rotates each pixel's 24-bit value
// blue << 16 | green << 8 | red left by count bits (count mod 24; nothing for
// count <= 0).
void RotateColors(TBitmap& image, int count);

// A new image of the source's size and format (24- or 32-bit; other formats
// give 24-bit) where each channel becomes 255 - ((255 - C) * (255 - s) >> 8),
// s the channel's slider value 0..255. A 32-bit result has alpha 0.
TBitmap AdjustRGB(const TBitmap& source, int red, int green, int blue);

// Moves every channel toward 127 by |amount|/255 of its distance; amount is
// -255..0. Expects a 24-bit image (any other format is converted first).
void AdjustContrast(TBitmap& image, int amount);

// Converts to 24 bits, then every channel v becomes v - v * amount / 255;
// amount -255..255, positive darkens.
void AdjustDarkness(TBitmap& image, int amount);

// Ones' complement of every pixel, all 32 bits (alpha too).
void InvertColors(TBitmap32& image);

}  // namespace korvel
