#pragma once
// PNG files through libpng.
//
// Reading gives 8 bits per channel whatever the file holds: palette and grey
// expand to RGB, 16-bit samples keep their high byte, grey levels below 8 bits
// scale as n x 255 / (levels - 1). A gAMA chunk of g (1/100000 units) maps
// every colour value v (grey, RGB sample, palette entry, transparent colour)
// to round(255 x (v / 255) ^ (100000 / (2.2 g))); alpha is never corrected.
// Alpha:
//  - grey or RGB with tRNS: alpha 0 on every pixel equal to the transparent
//    colour (after the mapping above), 255 elsewhere;
//  - palette with exactly one tRNS entry below 255: alpha 0 on every pixel of
//    the colour of the first entry whose alpha is 0 (no such entry: opaque);
//  - palette with more tRNS entries below 255: opaque;
//  - grey + alpha, RGB + alpha: the file's alpha (high byte);
//  - otherwise 255.
//
// Writing: 8-bit RGB (alpha dropped, colour bytes as stored), no interlacing,
// Sub filter on every row, zlib level 9, IDAT chunks of at most 65535 bytes,
// and no chunk besides IHDR, IDAT and IEND.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/bitmap32.h"
#include "core/platform/progress.h"

namespace korvel {

TBitmap32 DecodePng(std::span<const std::uint8_t> bytes, const ProgressCallback& progress = {});
std::vector<std::uint8_t> EncodePng(const TBitmap32& source, const ProgressCallback& progress = {});

// target is replaced only when the whole file decoded.
void LoadPngFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress = {});
// The file is replaced only once the new one is completely written.
void SavePngFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress = {});

}  // namespace korvel
