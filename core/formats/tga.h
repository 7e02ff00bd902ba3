#pragma once
// Truevision TGA files: the TTarga codec and the document's load and save.
//
// Reading: image types 1 and 9 (8-bit colour-mapped), 2 and 10 (16-, 24- and
// 32-bit true colour) and 3 and 11 (grey; deeper pixels give their first byte),
// uncompressed or run-length coded (a packet reaching past the end of a row
// carries on into the next). Five-bit components are multiplied by 8.
// Rows are stored bottom-up unless descriptor bit 5 is set; the colour map's
// first-entry index and right-to-left column order are not applied, and
// colour-map entries the file does not give are black.
// A file that ends within its pixel data keeps the pixels it holds; the rest
// stay black. Errors (std::runtime_error): no image data, a size of 0, an
// unsupported type, depth or colour-map entry size, a colour-mapped image
// without a map, a file that ends within its header, ID or colour map, and
// one too short to be believed (under a byte per 128 pixels).
//
// Writing: type 2, 24 bits, rows bottom-up, no ID, colour map or footer:
// 18 + 3 x width x height bytes. The alpha byte is dropped.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"
#include "core/platform/progress.h"

namespace korvel {

enum class TTargaType {
  ttNoImageData,
  ttColorMapedImage,
  ttTrueColorImage,
  ttBlackAndWhiteImage,
  ttRLEColorMapedImage,
  ttRLETrueColorImage,
  ttRLEBlackAndWhiteImage,
};

enum class TTargaColorDepthType { cd8bit, cd16bit, cd24bit, cd32bit };

struct TTargaHeader {
  std::uint8_t IdLength = 0;
  std::uint8_t ColorMapType = 0;
  std::uint8_t ImageType = 0;
  std::uint16_t ColorMapFirstEntry = 0;
  std::uint16_t ColorMapLength = 0;
  std::uint8_t ColorMapEntrySize = 0;
  std::uint16_t XOrigin = 0;
  std::uint16_t YOrigin = 0;
  std::uint16_t Width = 0;
  std::uint16_t Height = 0;
  std::uint8_t PixelDepth = 0;
  std::uint8_t Descriptor = 0;
};

class TTarga {
 public:
  static constexpr int kColorMapEntries = 1000;

  // Replaces everything with the file's image; on error nothing changes.
  void LoadFromFile(const std::string& fileName);
  void LoadFromStream(std::span<const std::uint8_t> bytes, const ProgressCallback& progress = {});
  // The colour bitmap as a 24-bit true-colour file.
  void SaveToFile(const std::string& fileName) const;
  std::vector<std::uint8_t> SaveToStream() const;

  int Width() const { return colors_.Width(); }
  int Height() const { return colors_.Height(); }
  const TTargaHeader& Header() const { return header_; }
  // Entries 0xAARRGGBB; alpha only from 32-bit entries.
  const std::array<TColor32, kColorMapEntries>& ColorMap() const { return colorMap_; }

  // Blue, green, red of every pixel; the fourth byte is 0.
  const TBitmap32& ColorBitmap() const { return colors_; }
  TBitmap32 TakeColorBitmap() { return std::move(colors_); }
  // 32-bit images only (empty otherwise): each pixel's alpha in its blue,
  // green and red bytes.
  const TBitmap32& AlphaMask() const { return alpha_; }

  // The colour bitmap becomes a copy of bitmap's colours.
  void SetBitmap(const TBitmap& bitmap);

  TTargaType TargaType = TTargaType::ttTrueColorImage;
  TTargaColorDepthType ColorDepth = TTargaColorDepthType::cd24bit;
  bool IncludeAlphaChannel = false;

 private:
  TTargaHeader header_;
  std::array<TColor32, kColorMapEntries> colorMap_{};
  TBitmap32 colors_;
  TBitmap32 alpha_;
};

// The 24-bit bottom-up file of an image; throws std::length_error when a side
// is above 65535.
std::vector<std::uint8_t> EncodeTga(const TBitmap32& source, const ProgressCallback& progress = {});

// target gets the file's colours, every pixel with alpha 0; it is replaced
// only when the whole file decoded.
void LoadTgaFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress = {});
// The file is replaced only once the new one is completely written.
void SaveTgaFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress = {});

}  // namespace korvel
