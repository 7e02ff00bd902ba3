// The BMP writer: every BMP the program writes comes through here.
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/formats/bmp.h"
#include "core/formats/image_file.h"

namespace korvel {

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;

// Stores v little-endian; Put32 writes the low half first.
void Put16(std::uint8_t* p, std::uint32_t v) {
  p[0] = static_cast<std::uint8_t>(v);
  p[1] = static_cast<std::uint8_t>(v >> 8);
}
void Put32(std::uint8_t* p, std::uint32_t v) {
  Put16(p, v);
  Put16(p + 2, v >> 16);
}

// File and info header followed by room for the colour table and the pixels.
std::vector<std::uint8_t> StartFile(int width, int height, int bitCount, std::uint32_t paletteBytes,
                                    std::uint32_t stride) {
  // Example: an 8-bit image 5 pixels wide and 2 high has stride 8, offset 14 + 40 + 1024 = 1078
  // and a file of 1094 bytes.
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + paletteBytes;
  const std::uint32_t imageBytes = stride * static_cast<std::uint32_t>(height);
  // The vector starts zeroed, so every header field and padding byte not written below is 0.
  std::vector<std::uint8_t> file(std::size_t{offset} + imageBytes);
  std::uint8_t* p = file.data();
  p[0] = 'B';
  p[1] = 'M';
  // Offsets 2 and 10 hold the file size and the pixel offset. The 40-byte info header starts at
  // 14, with the image size at 34.
  Put32(p + 2, offset + imageBytes);
  Put32(p + 10, offset);
  Put32(p + 14, kInfoHeaderSize);
  Put32(p + 18, static_cast<std::uint32_t>(width));
  Put32(p + 22, static_cast<std::uint32_t>(height));  // positive: bottom row first
  Put16(p + 26, 1);
  Put16(p + 28, static_cast<std::uint32_t>(bitCount));
  Put32(p + 34, imageBytes);
  // Compression, resolutions and colour counts stay 0.
  return file;
}

// Row size rounded up to a multiple of four bytes: width 5 at 24 bits gives (120 + 31) / 32 * 4 =
// 16.
std::uint32_t Stride(int width, int bitCount) {
  return (static_cast<std::uint32_t>(width) * bitCount + 31) / 32 * 4;
}

// row(y) must return stride bytes for image row y. Row 0 lands last in the file, matching the
// positive height StartFile writes.
template <class RowBytes>
std::vector<std::uint8_t> Encode32(int width, int height, RowBytes row, const ProgressCallback& progress = {}) {
  const std::uint32_t stride = Stride(width, 32);
  std::vector<std::uint8_t> file = StartFile(width, height, 32, 0, stride);
  // A zero-width image gets the headers only, and row() is never called.
  if (stride == 0) return file;
  std::uint8_t* pixels = file.data() + kFileHeaderSize + kInfoHeaderSize;
  for (int y = 0; y < height; ++y) {
    std::memcpy(pixels + std::size_t{stride} * (height - 1 - y), row(y), stride);
    ReportProgress(progress, y + 1, height);
  }
  return file;
}

}  // namespace

std::vector<std::uint8_t> EncodeBmp(const TBitmap32& source, const ProgressCallback& progress) {
  // A TColor32 in memory is blue, green, red, alpha: the file's byte order.
  return Encode32(source.Width(), source.Height(), [&](int y) { return source.ScanLine(y); }, progress);
}

// Writes the bitmap at its own depth of 32, 24 or 8 bits.
std::vector<std::uint8_t> EncodeBmp(const TBitmap& source) {
  const int w = source.Width();
  const int h = source.Height();
  switch (source.PixelFormat()) {
    case TPixelFormat::pf32bit:
      return Encode32(w, h, [&](int y) { return source.ScanLine(y); });
    case TPixelFormat::pf24bit: {
      const std::uint32_t stride = Stride(w, 24);
      std::vector<std::uint8_t> file = StartFile(w, h, 24, 0, stride);
      std::uint8_t* pixels = file.data() + kFileHeaderSize + kInfoHeaderSize;
      // Only 3 * w bytes come from each scan line; the row padding stays zero.
      for (int y = 0; w > 0 && y < h; ++y)
        std::memcpy(pixels + std::size_t{stride} * (h - 1 - y), source.ScanLine(y), std::size_t{3} * w);
      return file;
    }
    case TPixelFormat::pf8bit: {
      const auto& palette = source.Palette();
      if (palette.size() > 256) throw std::invalid_argument("an 8-bit bitmap cannot have more than 256 colours");
      const std::uint32_t stride = Stride(w, 8);
      // The table is always 256 entries with a colour count of 0, so a reader assumes 256. Entries
      // past the palette, and every fourth byte, stay zero.
      std::vector<std::uint8_t> file = StartFile(w, h, 8, 256 * 4, stride);
      std::uint8_t* table = file.data() + kFileHeaderSize + kInfoHeaderSize;
      for (std::size_t i = 0; i < palette.size(); ++i) {
        table[4 * i] = BlueComponent(palette[i]);
        table[4 * i + 1] = GreenComponent(palette[i]);
        table[4 * i + 2] = RedComponent(palette[i]);
      }
      std::uint8_t* pixels = table + 256 * 4;
      for (int y = 0; w > 0 && y < h; ++y)
        std::memcpy(pixels + std::size_t{stride} * (h - 1 - y), source.ScanLine(y), static_cast<std::size_t>(w));
      return file;
    }
  }
  // Reached for any pixel format the switch does not name.
  throw std::invalid_argument("unknown pixel format");
}

// Encoding finishes in memory before the file is touched. An encoder error comes back naming the
// file, and nothing is written.
void SaveBmpFile(const TBitmap32& source, const std::string& fileName, const ProgressCallback& progress) {
  WriteImageFile(fileName, EncodeNamingFile(fileName, "BMP", [&] { return EncodeBmp(source, progress); }));
}

// As above for TBitmap, without progress reports.
void SaveBmpFile(const TBitmap& source, const std::string& fileName) {
  WriteImageFile(fileName, EncodeNamingFile(fileName, "BMP", [&] { return EncodeBmp(source); }));
}

}  // namespace korvel
