/*
 * Decodes Truevision TGA data into a colour bitmap plus, for 32-bit pixels, a separate alpha mask,
 * and encodes a bitmap as an uncompressed 24-bit TGA. TTarga::LoadFromStream reads the header,
 * skips the ID field, reads the colour map, picks a Layout from type and depth and checks the size
 * before allocating; a PixelSink then places the pixels in file order, turning file rows into
 * bitmap rows. Results are built in local bitmaps and reach the object's members only at the end,
 * so a thrown error leaves the object as it was. The free functions add whole-file reading and
 * writing around the codec.
 */
#include "core/formats/tga.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/formats/byte_reader.h"
#include "core/formats/image_file.h"

namespace korvel {

namespace {

[[noreturn]] void Bad(const std::string& why) { throw std::runtime_error(why); }

enum class PixelKind { Indexed, True16, True24, True32, Grey };

// What type and depth decide: the public enum values, whether an alpha mask is kept, how PixelSink
// reads a pixel and whether data is run-length coded.
struct Layout {
  TTargaType type;
  TTargaColorDepthType depth;
  bool alpha;
  PixelKind kind;
  bool runLength;
};

// Types 9, 10 and 11 are the run-length forms of 1, 2 and 3; type 10 at 32 bits, say, gives
// run-length true colour with an alpha mask, while 16-bit true colour gets none.
Layout LayoutOf(const TTargaHeader& h) {
  const int depth = h.PixelDepth;
  // Returns Layout only so branches can return it; Bad always throws.
  const auto unsupported = [&]() -> Layout {
    Bad("unsupported image type " + std::to_string(h.ImageType) + " with " + std::to_string(depth) + " bits per pixel");
  };
  switch (h.ImageType) {
    case 0:
      Bad("the file holds no image data");
    case 1:
    case 9:
      if (depth != 8) return unsupported();
      return {h.ImageType == 1 ? TTargaType::ttColorMapedImage : TTargaType::ttRLEColorMapedImage,
              TTargaColorDepthType::cd8bit, false, PixelKind::Indexed, h.ImageType == 9};
    case 2:
    case 10: {
      const TTargaType type = h.ImageType == 2 ? TTargaType::ttTrueColorImage : TTargaType::ttRLETrueColorImage;
      const bool rle = h.ImageType == 10;
      if (depth == 16) return {type, TTargaColorDepthType::cd16bit, false, PixelKind::True16, rle};
      if (depth == 24) return {type, TTargaColorDepthType::cd24bit, false, PixelKind::True24, rle};
      if (depth == 32) return {type, TTargaColorDepthType::cd32bit, true, PixelKind::True32, rle};
      return unsupported();
    }
    case 3:
    case 11:
      // Deeper grey pixels (grey and alpha, say) give their first byte.
      if (depth == 0 || depth % 8 != 0) return unsupported();
      return {h.ImageType == 3 ? TTargaType::ttBlackAndWhiteImage : TTargaType::ttRLEBlackAndWhiteImage,
              TTargaColorDepthType::cd8bit, false, PixelKind::Grey, h.ImageType == 11};
    default:
      return unsupported();
  }
}

// A 16-bit value: blue in bits 0-4, green 5-9, red 10-14, each times 8.
TColor32 Color16(const std::uint8_t* p) {
  // Low byte first, bit 15 ignored: 1F 7C gives red 31 x 8 = 248, green 0, blue 248, so no
  // component passes 248; alpha is 0.
  const unsigned v = p[0] | (p[1] << 8);
  return Color32(static_cast<std::uint8_t>(((v >> 10) & 31) * 8), static_cast<std::uint8_t>(((v >> 5) & 31) * 8),
                 static_cast<std::uint8_t>((v & 31) * 8), 0);
}

TTargaHeader ReadHeader(ByteReader& in) {
  TTargaHeader h;
  h.IdLength = in.U8();
  h.ColorMapType = in.U8();
  h.ImageType = in.U8();
  h.ColorMapFirstEntry = in.U16();
  h.ColorMapLength = in.U16();
  h.ColorMapEntrySize = in.U8();
  h.XOrigin = in.U16();
  h.YOrigin = in.U16();
  h.Width = in.U16();
  h.Height = in.U16();
  h.PixelDepth = in.U8();
  h.Descriptor = in.U8();
  return h;
}

// Entries are numbered from 0 whatever the header's first-entry index says;
// those past the table's 1000 are read over.
void ReadColorMap(ByteReader& in, const TTargaHeader& h, std::array<TColor32, TTarga::kColorMapEntries>& map) {
  if (h.ColorMapType != 1 || h.ColorMapLength == 0) return;
  int size;
  // 15- and 16-bit entries decode like 16-bit pixels; larger ones are blue, green, red, and only
  // 32-bit entries give alpha.
  switch (h.ColorMapEntrySize) {
    case 15: case 16: size = 2; break;
    case 24: size = 3; break;
    case 32: size = 4; break;
    default:
      Bad("unsupported colour map entry size " + std::to_string(h.ColorMapEntrySize));
  }
  // The whole table is consumed so the reader ends at the pixel data: 1200 three-byte entries take
  // 3600 bytes, of which the first 1000 entries are kept.
  const std::uint8_t* p = in.Take(std::size_t{h.ColorMapLength} * size);
  for (int i = 0; i < h.ColorMapLength && i < TTarga::kColorMapEntries; ++i, p += size) {
    map[i] = size == 2 ? Color16(p) : Color32(p[2], p[1], p[0], size == 4 ? p[3] : 0);
  }
}

// Receives decoded pixels in file order: left to right, rows in the order the
// descriptor gives. Work is done a row segment at a time.
class PixelSink {
 public:
  // left_ is 64-bit because width x height can reach 65535 x 65535.
  PixelSink(TBitmap32& colors, TBitmap32* alpha, PixelKind kind, std::size_t bpp, bool topFirst,
            const std::array<TColor32, TTarga::kColorMapEntries>& map)
      : colors_(colors), alpha_(alpha), kind_(kind), bpp_(bpp), topFirst_(topFirst), map_(map),
        left_(static_cast<std::uint64_t>(colors.Width()) * colors.Height()) {}

  std::uint64_t Left() const { return left_; }

  // count pixels stored one after another at p, or the pixel at p count
  // times when repeat; count is at most Left().
  void Put(const std::uint8_t* p, std::uint64_t count, bool repeat) {
    while (count > 0) {
      // Requests are split at row ends: with width 10 and x_ 7, five repeated pixels fill 3 here
      // and 2 on the next row. Bottom-up files put file row 0 into bitmap row height - 1.
      const int n = static_cast<int>(std::min<std::uint64_t>(count, colors_.Width() - x_));
      const int y = topFirst_ ? row_ : colors_.Height() - 1 - row_;
      Segment(p, colors_.ScanLine(y) + x_, alpha_ ? alpha_->ScanLine(y) + x_ : nullptr, n, repeat);
      if (!repeat) p += bpp_ * n;
      count -= n;
      left_ -= n;
      x_ += n;
      if (x_ == colors_.Width()) {
        x_ = 0;
        ++row_;
      }
    }
  }

 private:
  // A colour-map entry loses its alpha here; 32-bit alpha reaches the mask only through Segment.
  TColor32 Colour(const std::uint8_t* p) const {
    switch (kind_) {
      case PixelKind::Indexed: return map_[p[0]] & 0x00FFFFFFu;
      case PixelKind::True16: return Color16(p);
      case PixelKind::True24:
      case PixelKind::True32: return Color32(p[2], p[1], p[0], 0);
      case PixelKind::Grey: return Color32(p[0], p[0], p[0], 0);
    }
    return 0;
  }

  // alphaOut is non-null only for 32-bit pixels, the one layout with alpha, so p[3] exists
  // whenever it is read.
  void Segment(const std::uint8_t* p, TColor32* out, TColor32* alphaOut, int n, bool repeat) const {
    if (repeat) {
      std::fill(out, out + n, Colour(p));
      if (alphaOut) std::fill(alphaOut, alphaOut + n, Color32(p[3], p[3], p[3], 0));
      return;
    }
    // The default loop steps bpp bytes through Colour, so 16-bit grey uses its first byte.
    switch (kind_) {
      case PixelKind::True24:
        for (int i = 0; i < n; ++i, p += 3) out[i] = Color32(p[2], p[1], p[0], 0);
        break;
      case PixelKind::True32:
        for (int i = 0; i < n; ++i, p += 4) {
          out[i] = Color32(p[2], p[1], p[0], 0);
          alphaOut[i] = Color32(p[3], p[3], p[3], 0);
        }
        break;
      default:
        for (int i = 0; i < n; ++i, p += bpp_) out[i] = Colour(p);
        break;
    }
  }

  TBitmap32& colors_;
  TBitmap32* alpha_;
  PixelKind kind_;
  std::size_t bpp_;
  bool topFirst_;
  const std::array<TColor32, TTarga::kColorMapEntries>& map_;
  std::uint64_t left_;
  int x_ = 0, row_ = 0;  // column and file row of the next pixel
};

}  // namespace

void TTarga::LoadFromStream(std::span<const std::uint8_t> bytes, const ProgressCallback& progress) {
  ByteReader in(bytes);
  const TTargaHeader h = ReadHeader(in);
  in.Skip(h.IdLength);
  std::array<TColor32, kColorMapEntries> map{};
  ReadColorMap(in, h, map);
  const Layout layout = LayoutOf(h);
  if (h.Width == 0 || h.Height == 0) Bad("invalid size " + std::to_string(h.Width) + " x " + std::to_string(h.Height));
  if (layout.kind == PixelKind::Indexed && h.ColorMapType != 1) Bad("a colour-mapped image without a colour map");

  const int w = h.Width;
  const int height = h.Height;
  const std::size_t bpp = (h.PixelDepth + 7) / 8;
  CheckImageSize(w, height);
  // Refuse a size no file of this length could fill before allocating: even
  // run-length data needs a byte per 128 pixels.
  if (std::uint64_t{h.Width} * h.Height > 128 * std::uint64_t{in.Remaining()})
    Bad("the file is far too short for its image size");

  // Past that check, a 1000 x 1000 image has at least 7813 bytes left.
  TBitmap32 colors(w, height);  // pixels the file does not reach stay 0, black
  TBitmap32 alpha;
  if (layout.alpha) alpha.SetSize(w, height);

  // Pixels follow one another in file order; a run-length packet may carry on
  // into the next row. A file cut short keeps the pixels it holds.
  PixelSink sink(colors, layout.alpha ? &alpha : nullptr, layout.kind, bpp, (h.Descriptor & 0x20) != 0, map);
  // Uncompressed data: as many whole pixels as remain, at most the image; with 24-bit pixels and
  // 100 bytes left, 33 are placed and the last byte is ignored.
  if (!layout.runLength) {
    const std::uint64_t n = std::min<std::uint64_t>(sink.Left(), in.Remaining() / bpp);
    sink.Put(in.Take(n * bpp), n, false);
  }
  const std::uint64_t total = sink.Left();
  // Stops when the image is full, the data ends or a packet is cut short; progress is reported
  // once every 4096 packets.
  for (std::uint64_t packets = 0; layout.runLength && sink.Left() > 0 && !in.AtEnd(); ++packets) {
    if (packets % 4096 == 0) ReportProgress(progress, static_cast<long long>(total - sink.Left()), static_cast<long long>(total));
    const std::uint8_t packet = in.U8();
    // The low seven bits are the count minus one: 0x85 repeats one pixel 6 times, 0x05 precedes 6
    // raw pixels; the count is clipped to the pixels left.
    const std::uint64_t wanted = std::min<std::uint64_t>((packet & 0x7F) + 1, sink.Left());
    if (packet & 0x80) {
      // A repeat packet missing part of its pixel ends the decode; earlier pixels stay.
      if (in.Remaining() < bpp) break;
      sink.Put(in.Take(bpp), wanted, true);
    } else {
      // A short raw packet keeps its whole pixels and then ends the decode.
      const std::uint64_t n = std::min<std::uint64_t>(wanted, in.Remaining() / bpp);
      sink.Put(in.Take(n * bpp), n, false);
      if (n < wanted) break;
    }
  }

  ReportProgress(progress, 1, 1);
  // Members change only here, after decoding finished without throwing.
  header_ = h;
  colorMap_ = map;
  colors_ = std::move(colors);
  alpha_ = std::move(alpha);
  TargaType = layout.type;
  ColorDepth = layout.depth;
  IncludeAlphaChannel = layout.alpha;
}

void TTarga::LoadFromFile(const std::string& fileName) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
  DecodeNamingFile(fileName, "TGA", [&] { LoadFromStream(bytes); });
}

// Header, colour map, alpha mask and the type fields keep their values.
void TTarga::SetBitmap(const TBitmap& bitmap) { colors_.Assign(bitmap); }

// TargaType, ColorDepth and IncludeAlphaChannel are not consulted; the output is always
// EncodeTga's.
std::vector<std::uint8_t> TTarga::SaveToStream() const { return EncodeTga(colors_); }

void TTarga::SaveToFile(const std::string& fileName) const { SaveTgaFile(fileName, colors_); }

std::vector<std::uint8_t> EncodeTga(const TBitmap32& source, const ProgressCallback& progress) {
  const int w = source.Width();
  const int h = source.Height();
  if (w > 65535 || h > 65535)
    throw std::length_error("a TGA file cannot hold an image wider or higher than 65535 pixels");
  // Bytes stay 0 except image type, little-endian width and height and depth; descriptor 0 marks
  // rows bottom-up. A 300 x 200 image stores width as 2C 01 and makes 18 + 180000 bytes.
  std::vector<std::uint8_t> file(18 + std::size_t{3} * w * h);
  file[2] = 2;
  file[12] = static_cast<std::uint8_t>(w);
  file[13] = static_cast<std::uint8_t>(w >> 8);
  file[14] = static_cast<std::uint8_t>(h);
  file[15] = static_cast<std::uint8_t>(h >> 8);
  file[16] = 24;
  std::uint8_t* out = file.data() + 18;
  for (int y = h - 1; y >= 0; --y) {
    const TColor32* in = source.ScanLine(y);
    for (int x = 0; x < w; ++x) {
      *out++ = BlueComponent(in[x]);
      *out++ = GreenComponent(in[x]);
      *out++ = RedComponent(in[x]);
    }
    // h - y counts rows written: 1 after the first.
    ReportProgress(progress, h - y, h);
  }
  return file;
}

void LoadTgaFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
  ReplaceImage(target, DecodeNamingFile(fileName, "TGA", [&] {
                 TTarga targa;
                 targa.LoadFromStream(bytes, progress);
                 // Only the colour bitmap is moved out; a 32-bit file's alpha mask is discarded.
                 return targa.TakeColorBitmap();
               }));
}

void SaveTgaFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress) {
  WriteImageFile(fileName, EncodeNamingFile(fileName, "TGA", [&] { return EncodeTga(source, progress); }));
}

}  // namespace korvel
