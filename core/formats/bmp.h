#pragma once
// Windows bitmap files: the one BMP reader and the one BMP writer of the
// program. They also serve as the image buffer's "load from file", "load from
// stream" and "save to file".
//
// Reading accepts 1, 2, 4, 8, 16, 24 and 32 bits per pixel, run-length coded
// 4- and 8-bit data, rows bottom-up or top-down, the 12-byte core header and
// 16- to 124-byte headers with bit-field masks. A 32-bit file gives each pixel
// its fourth byte (or its alpha mask) as alpha; every other depth alpha 255.
// Pixels that a run-length file leaves undefined take palette entry 0.
// Damaged, truncated or implausible files raise std::runtime_error.
//
// Writing: 54-byte header (40-byte info header), rows bottom-up, each padded
// to 4 bytes, uncompressed. 32 bits store blue, green, red, alpha; 24 bits
// blue, green, red; 8 bits indices after a 256-entry colour table (the
// palette's entries in order, the rest zero).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"
#include "core/platform/progress.h"

namespace korvel {

TBitmap32 DecodeBmp(std::span<const std::uint8_t> bytes, const ProgressCallback& progress = {});

// Throws std::invalid_argument for an 8-bit bitmap with more than 256
// palette entries.
std::vector<std::uint8_t> EncodeBmp(const TBitmap& source);
// A 32-bit file, alpha kept: 54 + 4 x width x height bytes.
std::vector<std::uint8_t> EncodeBmp(const TBitmap32& source, const ProgressCallback& progress = {});

// target is replaced only when the whole file decoded.
void LoadBmpFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress = {});
// The file is replaced only once the new one is completely written.
void SaveBmpFile(const TBitmap32& source, const std::string& fileName, const ProgressCallback& progress = {});
void SaveBmpFile(const TBitmap& source, const std::string& fileName);

}  // namespace korvel
