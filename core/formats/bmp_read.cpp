// The BMP reader. Every size a header claims is checked against the image
// limits and against the bytes the file actually holds before anything is
// allocated.
#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <string>

#include "core/formats/bmp.h"
#include "core/formats/byte_reader.h"
#include "core/formats/image_file.h"

namespace korvel {

namespace {

// Values of the header's compression field. Any other code, 4 and 5 included, is refused by
// ReadHeader.
enum Compression : std::uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3, kAlphaBitFields = 6 };

// Every format error in this reader leaves through here as std::runtime_error. LoadBmpFile's
// DecodeNamingFile then prefixes it with the file name.
[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error(why); }

// One colour channel given by a bit mask, scaled to 0..255.
struct Channel {
  std::uint32_t mask = 0;
  int shift = 0;
  std::uint32_t max = 0;  // largest value of the field; 0 for an absent channel

  // Splits a mask into a shift and a field maximum, and refuses masks whose set bits are not
  // contiguous. Example: 0x03E0 gives shift 5 and field 0x1F; 0x1F & 0x20 is 0, so it passes.
  // 0x0005 gives field 0b101; 0b101 & 0b110 is 0b100, so it throws.
  explicit Channel(std::uint32_t m = 0) : mask(m) {
    if (m == 0) return;
    shift = std::countr_zero(m);
    const std::uint32_t field = m >> shift;
    if ((field & (field + 1)) != 0) Bad("a colour mask is not one run of bits");
    max = field;
  }
  // Rounds the field to the nearest value in 0..255. Example with mask 0x7C00 (max 31): a field of
  // 16 gives (4080 + 15) / 31 = 132, and 31 gives 255. The 64-bit product keeps value * 255 from
  // overflowing for a full 32-bit field.
  std::uint8_t Get(std::uint32_t v) const {
    if (max == 0) return 0;
    const std::uint64_t value = (v & mask) >> shift;
    return static_cast<std::uint8_t>((value * 255 + max / 2) / max);
  }
};

// Everything ReadHeader learns, in the form the decoders use. The height is made positive and its
// sign is kept in topDown. paletteStart lies just past the header and any separate masks.
// paletteEntrySize is 3 for the 12-byte header and 4 otherwise.
struct Header {
  std::uint32_t pixelOffset = 0;
  std::uint32_t headerSize = 0;
  std::int64_t width = 0;
  std::int64_t height = 0;
  bool topDown = false;
  int bitCount = 0;
  std::uint32_t compression = kRgb;
  std::uint32_t colorsUsed = 0;
  std::uint32_t masks[4] = {0, 0, 0, 0};  // red, green, blue, alpha
  bool hasMasks = false;
  std::size_t paletteStart = 0;
  int paletteEntrySize = 4;
};

// The info-header sizes this reader accepts. Any other value is refused before any later field is
// read.
bool KnownHeaderSize(std::uint32_t size) {
  switch (size) {
    case 12: case 16: case 40: case 52: case 56: case 64: case 108: case 124:
      return true;
    default:
      return false;
  }
}

// Reads the 14-byte file header and the info header, then checks the fields together. It returns
// only a header whose depth, compression and size combine into something one of the decoders
// handles.
Header ReadHeader(ByteReader& in) {
  Header h;
  const std::uint8_t* magic = in.Take(2);
  if (magic[0] != 'B' || magic[1] != 'M') Bad("not a BMP file (it does not start with \"BM\")");
  in.Skip(8);  // file size (often wrong, never needed) and reserved words
  h.pixelOffset = in.U32();
  h.headerSize = in.U32();
  if (!KnownHeaderSize(h.headerSize)) Bad("unsupported header size " + std::to_string(h.headerSize));
  // The four bytes of the size field are already consumed, so the rest of the declared header must
  // be present before any field is read. headerStart is then 14, the offset of the size field.
  if (in.Remaining() < h.headerSize - 4) ByteReader::Truncated();
  const std::size_t headerStart = in.Position() - 4;

  int planes;
  // The 12-byte header holds unsigned 16-bit width and height, so it can never be top-down, and
  // its colour table uses three bytes per entry.
  if (h.headerSize == 12) {
    h.width = in.U16();
    h.height = in.U16();
    planes = in.U16();
    h.bitCount = in.U16();
    h.paletteEntrySize = 3;
  } else {
    h.width = in.I32();
    const std::int32_t height = in.I32();
    planes = in.U16();
    h.bitCount = in.U16();
    // Shorter headers end before the compression field or the colour count, which then keep their
    // defaults kRgb and 0.
    if (h.headerSize >= 20) h.compression = in.U32();
    if (h.headerSize >= 36) {
      in.Seek(headerStart + 32);
      h.colorsUsed = in.U32();
    }
    // INT32_MIN is refused. Any other negative height marks rows stored top to bottom and is made
    // positive.
    if (height == INT32_MIN) Bad("invalid height");
    h.topDown = height < 0;
    h.height = height < 0 ? -std::int64_t{height} : height;
    // In the 16- and 64-byte headers compression codes 3 and 4 mean other
    // things; only plain and run-length data are read from them.
    const bool os2 = h.headerSize == 16 || h.headerSize == 64;
    if (os2 && h.compression > kRle4) Bad("unsupported compression " + std::to_string(h.compression));
    // Headers of 52 bytes or more carry the red, green and blue masks at offset 40; from 56 bytes
    // the alpha mask follows them.
    if (h.headerSize >= 52) {
      in.Seek(headerStart + 40);
      for (int i = 0; i < (h.headerSize >= 56 ? 4 : 3); ++i) h.masks[i] = in.U32();
    }
  }
  // Skips the fields this reader does not use, so the position is the first byte after the
  // declared header whatever its size.
  in.Seek(headerStart + h.headerSize);

  // A 40-byte header keeps its masks in the 12 or 16 bytes right after it. Headers of 52 bytes or
  // more have already supplied them at offset 40.
  if (h.compression == kBitFields || h.compression == kAlphaBitFields) {
    if (h.headerSize == 40) {
      const int count = h.compression == kAlphaBitFields ? 4 : 3;
      for (int i = 0; i < count; ++i) h.masks[i] = in.U32();
    } else if (h.headerSize < 52) {
      Bad("bit-field compression without masks");
    }
    h.hasMasks = true;
    // All four entries are checked; an absent alpha mask of 0 passes.
    for (std::uint32_t m : h.masks) Channel{m};  // throws for a mask with gaps
  }
  // The colour table starts after any masks read just above.
  h.paletteStart = in.Position();

  if (planes != 1) Bad("the planes field is " + std::to_string(planes) + ", not 1");
  const std::uint32_t c = h.compression;
  if (c != kRgb && c != kRle8 && c != kRle4 && c != kBitFields && c != kAlphaBitFields)
    Bad("unsupported compression " + std::to_string(c));
  switch (h.bitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32:
      break;
    default:
      Bad("unsupported bit count " + std::to_string(h.bitCount));
  }
  const std::string bits = std::to_string(h.bitCount) + "-bit file";
  if (c == kRle8 && h.bitCount != 8) Bad("8-bit run-length coding in a " + bits);
  if (c == kRle4 && h.bitCount != 4) Bad("4-bit run-length coding in a " + bits);
  if ((c == kBitFields || c == kAlphaBitFields) && h.bitCount != 16 && h.bitCount != 32)
    Bad("bit-field masks in a " + bits);
  if (h.width <= 0 || h.height <= 0) Bad("invalid size " + std::to_string(h.width) + " x " + std::to_string(h.height));
  // Run-length data is decoded bottom-up only, so a negative height with RLE8 or RLE4 is refused.
  if (h.topDown && (h.compression == kRle8 || h.compression == kRle4)) Bad("run-length data cannot be stored top-down");
  CheckImageSize(h.width, h.height);
  // 14 is the size of the file header. An offset below 14 + headerSize would make the pixel data
  // overlap the headers.
  if (h.pixelOffset < 14 + h.headerSize)
    Bad("the pixel data offset points into the header");
  if (h.pixelOffset > in.Size()) ByteReader::Truncated();
  return h;
}

// The colour table of a 1- to 8-bit file, as opaque TColor32 values.
std::vector<TColor32> ReadPalette(ByteReader& in, const Header& h) {
  // maxEntries is 2 to the power bitCount, e.g. 16 for 4 bits; a nonzero colorsUsed caps it
  // further.
  const std::size_t maxEntries = std::size_t{1} << h.bitCount;
  // Example: a 4-bit file with colorsUsed 0, paletteStart 54 and pixelOffset 102 gets min(16, 48 /
  // 4) = 12 entries.
  std::size_t count = h.colorsUsed != 0 ? std::min<std::size_t>(h.colorsUsed, maxEntries) : maxEntries;
  // Some writers store fewer entries than the depth allows and say so only
  // through the pixel data offset.
  if (h.colorsUsed == 0 && h.pixelOffset > h.paletteStart)
    count = std::min<std::size_t>(count, (h.pixelOffset - h.paletteStart) / h.paletteEntrySize);
  // DecodeRunLength reads palette[0] as its background, so an empty table is refused here.
  if (count == 0) Bad("the colour table is empty");
  in.Seek(h.paletteStart);
  const std::uint8_t* p = in.Take(count * h.paletteEntrySize);
  std::vector<TColor32> palette(count);
  // Entries are stored blue, green, red, plus an unused fourth byte when four wide, hence p[2]
  // first.
  for (std::size_t i = 0; i < count; ++i, p += h.paletteEntrySize) palette[i] = Color32(p[2], p[1], p[0]);
  return palette;
}

[[noreturn]] void IndexPastPalette(unsigned index, std::size_t count) {
  Bad("colour index " + std::to_string(index) + " is past the colour table of " + std::to_string(count) + " entries");
}

// Pixels are packed from the most significant bits of each byte. For 4 bits, perByte is 2: x = 0
// uses shift 4 (the high nibble) and x = 1 uses shift 0. For 1 bit, x = 0 uses bit 7. Each index
// is checked against the table actually read, which may be shorter than the depth allows.
void DecodeIndexedRow(const std::uint8_t* src, int bitCount, const std::vector<TColor32>& palette, TColor32* out,
                      int width) {
  const unsigned perByte = 8 / bitCount;
  const unsigned mask = (1u << bitCount) - 1;
  for (int x = 0; x < width; ++x) {
    unsigned index;
    if (bitCount == 8) {
      index = src[x];
    } else {
      const unsigned shift = 8 - bitCount * (1 + x % perByte);
      index = (src[x / perByte] >> shift) & mask;
    }
    if (index >= palette.size()) IndexPastPalette(index, palette.size());
    out[x] = palette[index];
  }
}

// Makes sure the pixel data is present in full, then sets up the channel masks for 16- and 32-bit
// data. File row k then becomes image row k for top-down files, or height - 1 - k for bottom-up
// ones.
TBitmap32 DecodeUncompressed(ByteReader& in, const Header& h, const std::vector<TColor32>& palette,
                             const ProgressCallback& progress) {
  const int w = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height);
  const std::uint64_t rowBits = static_cast<std::uint64_t>(w) * h.bitCount;
  // Rows are padded to a multiple of four bytes. Example: width 3 at 24 bits is 72 bits, so (72 +
  // 31) / 32 * 4 = 12 bytes per row, and height 2 needs 12 + 9 = 21 bytes.
  const std::uint64_t stride = (rowBits + 31) / 32 * 4;
  // The last row's padding may be missing; nothing else may.
  const std::uint64_t need = stride * (height - 1) + (rowBits + 7) / 8;
  in.Seek(h.pixelOffset);
  if (need > in.Remaining()) Bad("the file ends before its pixel data does");
  const std::uint8_t* data = in.Take(static_cast<std::size_t>(need));

  Channel red, green, blue, alpha;
  bool alphaFromTopByte = false;
  if (h.bitCount == 16 || h.bitCount == 32) {
    if (h.hasMasks) {
      red = Channel(h.masks[0]);
      green = Channel(h.masks[1]);
      blue = Channel(h.masks[2]);
      if (h.bitCount == 32) {
        alpha = Channel(h.masks[3]);
        // The top byte is taken as alpha only when no alpha mask is given and the colour masks
        // leave that byte unused; otherwise pixels get 255.
        alphaFromTopByte = h.masks[3] == 0 && ((h.masks[0] | h.masks[1] | h.masks[2]) & 0xFF000000u) == 0;
      }
    } else if (h.bitCount == 16) {
      red = Channel(0x7C00);
      green = Channel(0x03E0);
      blue = Channel(0x001F);
    }
  }

  TBitmap32 image(w, height);
  for (int k = 0; k < height; ++k) {
    const std::uint8_t* src = data + stride * k;
    TColor32* out = image.ScanLine(h.topDown ? k : height - 1 - k);
    switch (h.bitCount) {
      case 1: case 2: case 4: case 8:
        DecodeIndexedRow(src, h.bitCount, palette, out, w);
        break;
      case 16:
        for (int x = 0; x < w; ++x) {
          // Two bytes, little-endian.
          const std::uint32_t v = src[2 * x] | (src[2 * x + 1] << 8);
          out[x] = Color32(red.Get(v), green.Get(v), blue.Get(v));
        }
        break;
      case 24:
        for (int x = 0; x < w; ++x) out[x] = Color32(src[3 * x + 2], src[3 * x + 1], src[3 * x]);
        break;
      case 32:
        if (!h.hasMasks) {
          // Plain 32-bit data is copied byte for byte, so alpha is whatever the file stores.
          std::memcpy(out, src, static_cast<std::size_t>(w) * 4);  // blue, green, red, alpha
          break;
        }
        for (int x = 0; x < w; ++x) {
          std::uint32_t v;
          std::memcpy(&v, src + 4 * x, 4);
          const std::uint8_t a = alpha.max != 0 ? alpha.Get(v) : alphaFromTopByte ? static_cast<std::uint8_t>(v >> 24) : 255;
          out[x] = Color32(red.Get(v), green.Get(v), blue.Get(v), a);
        }
        break;
    }
    ReportProgress(progress, k + 1, height);
  }
  return image;
}

// Walks two-byte codes with a cursor x, y. A nonzero count repeats value. A zero count is an
// escape: 0 ends the line, 1 ends the bitmap, 2 moves the cursor by the next two bytes, and 3 or
// more starts an absolute run of that many indexes.
TBitmap32 DecodeRunLength(ByteReader& in, const Header& h, const std::vector<TColor32>& palette,
                          const ProgressCallback& progress) {
  const int w = static_cast<int>(h.width);
  const int height = static_cast<int>(h.height);
  in.Seek(h.pixelOffset);
  // A run of two bytes covers at most 255 pixels; ends of lines and jumps can
  // skip more, but a file that would need far more than that is refused
  // before its image is allocated.
  const std::uint64_t plausible = std::uint64_t{in.Remaining()} * 1024 + 65536;
  // Example: 100 remaining bytes allow at most 100 * 1024 + 65536 = 167936 pixels.
  if (static_cast<std::uint64_t>(w) * height > plausible) Bad("the run-length data is far too short for its image size");

  TBitmap32 image(w, height);
  image.Clear(palette[0]);  // pixels the data leaves undefined
  const bool four = h.compression == kRle4;
  auto colour = [&](unsigned index) {
    if (index >= palette.size()) IndexPastPalette(index, palette.size());
    return palette[index];
  };
  std::int64_t x = 0, y = 0;  // y counts file rows from the bottom
  // Indexes are checked even for pixels outside the image. Those pixels are dropped, but x still
  // advances, so a long run never writes past its row.
  auto put = [&](unsigned index) {
    const TColor32 c = colour(index);
    if (x < w && y < height) image.SetPixel(static_cast<int>(x), static_cast<int>(height - 1 - y), c);
    ++x;
  };
  // Reaching the top row also ends decoding, with no end-of-bitmap code needed.
  while (y < height) {
    if (in.Remaining() < 2) Bad("the run-length data ends before the end-of-bitmap code");
    const unsigned count = in.U8();
    const unsigned value = in.U8();
    if (count > 0) {
      // In RLE4 a run alternates the two nibbles of value, high nibble first.
      for (unsigned i = 0; i < count; ++i) put(four ? (i % 2 == 0 ? value >> 4 : value & 15) : value);
    } else if (value == 0) {
      x = 0;
      ++y;
      ReportProgress(progress, y, height);
    } else if (value == 1) {
      break;
    } else if (value == 2) {
      x += in.U8();
      y += in.U8();
    } else {
      // Example: an RLE4 absolute run of 5 indexes takes 3 bytes, an odd count, so one pad byte is
      // skipped. An RLE8 run of 4 takes 4 bytes and skips none.
      const std::size_t bytes = four ? (value + 1) / 2 : value;
      const std::uint8_t* p = in.Take(bytes);
      for (unsigned i = 0; i < value; ++i) put(four ? (i % 2 == 0 ? p[i / 2] >> 4 : p[i / 2] & 15) : p[i]);
      if (bytes % 2) in.Skip(1);  // absolute runs are padded to whole words
    }
  }
  return image;
}

}  // namespace

// Only 1- to 8-bit files have a colour table. The compression field picks the decoder, and
// ReadHeader has already matched RLE8 and RLE4 to their depths.
TBitmap32 DecodeBmp(std::span<const std::uint8_t> bytes, const ProgressCallback& progress) {
  ByteReader in(bytes);
  const Header h = ReadHeader(in);
  std::vector<TColor32> palette;
  if (h.bitCount <= 8) palette = ReadPalette(in, h);
  if (h.compression == kRle8 || h.compression == kRle4) return DecodeRunLength(in, h, palette, progress);
  return DecodeUncompressed(in, h, palette, progress);
}

// target is replaced only after the whole decode succeeds. A failure leaves it untouched and is
// reported with the file name.
void LoadBmpFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
  ReplaceImage(target, DecodeNamingFile(fileName, "BMP", [&] { return DecodeBmp(bytes, progress); }));
}

}  // namespace korvel
