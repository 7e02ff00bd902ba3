#pragma once
// JPEG files through libjpeg.
//
// Reading decodes at full size with block smoothing and the library's
// accurate integer transform and smooth chroma upsampling. Colour files give
// their RGB, greyscale files grey RGB, CMYK files an approximate RGB; every
// pixel gets alpha 0. A file that ends early is an error, as is a
// Huffman-coded one that claims more pixels than its data could code (more
// than 512 per byte).
//
// Writing: baseline, three components (YCbCr from RGB), quality 100, the
// library's default Huffman tables, chroma subsampling and JFIF header; the
// alpha byte is dropped.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/platform/bitmap32.h"
#include "core/platform/progress.h"

namespace korvel {

TBitmap32 DecodeJpeg(std::span<const std::uint8_t> bytes, const ProgressCallback& progress = {});
std::vector<std::uint8_t> EncodeJpeg(const TBitmap32& source, const ProgressCallback& progress = {});

// target is replaced only when the whole file decoded.
void LoadJpegFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress = {});
// The file is replaced only once the new one is completely written.
void SaveJpegFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress = {});

}  // namespace korvel
