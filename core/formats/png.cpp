// libpng reports errors by longjmp. Each function that sets the jump point
// holds only plain values and touches C++ objects solely through pointers
// made before it was called, so a jump never skips a destructor; the structs
// are released by a guard in the calling frame.
#include "core/formats/png.h"

#include <png.h>
#include <zlib.h>

#include <cmath>
#include <csetjmp>
#include <cstring>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/formats/image_file.h"

namespace korvel {

namespace {

// Size of both jobs' message buffers; StoreError keeps at most 255 characters and always ends them
// with a null byte.
constexpr std::size_t kMessageSize = 256;

// Error callback for reading and writing: the error pointer given to png_create_*_struct is the
// job's message buffer, so the text is stored before the jump makes the setjmp in ReadInfo,
// ReadPixels or WritePixels return false and the public function throws it as std::runtime_error.
[[noreturn]] void StoreError(png_structp png, png_const_charp message) {
  auto* buffer = static_cast<char*>(png_get_error_ptr(png));
  std::strncpy(buffer, message ? message : "unknown error", kMessageSize - 1);
  buffer[kMessageSize - 1] = '\0';
  png_longjmp(png, 1);  // back to the caller's jump point; libpng must not print
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Chunk lengths, CRCs and the gAMA value are stored high byte first: 00 01 86 A0 gives 100000.
std::uint32_t BigEndian32(const std::uint8_t* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The gAMA value, read from the chunks before the first IDAT; a chunk with a
// bad checksum, a wrong length or the value 0 does not count.
std::optional<std::uint32_t> FindGamma(std::span<const std::uint8_t> bytes) {
  // Start after the 8-byte signature; DecodePng has checked it, so bytes.size() is at least 8 and
  // the subtractions below cannot wrap.
  std::size_t pos = 8;
  // Each chunk is its data plus 12 bytes of length, type and CRC.
  while (bytes.size() - pos >= 12) {
    const std::uint32_t length = BigEndian32(&bytes[pos]);
    // Written as a subtraction so a huge length cannot overflow.
    if (length > bytes.size() - pos - 12) return std::nullopt;
    const std::uint8_t* type = &bytes[pos + 4];
    if (std::memcmp(type, "IDAT", 4) == 0) return std::nullopt;
    if (std::memcmp(type, "gAMA", 4) == 0) {
      // The CRC covers type and data but not the length field.
      const std::uint32_t crc = static_cast<std::uint32_t>(::crc32(0, type, 4 + length));
      if (length != 4 || crc != BigEndian32(type + 4 + length)) return std::nullopt;
      const std::uint32_t g = BigEndian32(type + 4);
      return g == 0 ? std::nullopt : std::optional<std::uint32_t>(g);
    }
    pos += 12 + std::size_t{length};
  }
  return std::nullopt;
}

// ---- reading ----

struct ReadJob {
  std::span<const std::uint8_t> bytes;
  const ProgressCallback* progress = nullptr;
  // Read cursor into bytes, advanced only by ReadFromMemory.
  std::size_t pos = 0;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[kMessageSize] = {};

  png_uint_32 width = 0, height = 0;
  int bitDepth = 0, colorType = 0, interlace = 0;
  std::size_t rowBytes = 0;  // after our transformations

  // What the colour conversion needs.
  std::uint8_t sample[256] = {};      // file sample (after 16-to-8) to colour value
  TColor32 palette[256] = {};         // gamma-corrected, alpha 255
  // Entries taken from PLTE, at most 256; a pixel index at or past this count is recorded in
  // badIndex.
  int paletteSize = 0;
  bool hasTransparentColour = false;  // single-colour transparency
  TColor32 transparentColour = 0;
  int badIndex = -1;                  // first palette index past the palette
};

// pos never passes bytes.size(), so the check cannot underflow; a request past the end goes
// through png_error and StoreError, so a truncated file fails with "the file ends early".
void ReadFromMemory(png_structp png, png_bytep out, png_size_t n) {
  auto* job = static_cast<ReadJob*>(png_get_io_ptr(png));
  if (n > job->bytes.size() - job->pos) png_error(png, "the file ends early");
  std::memcpy(out, job->bytes.data() + job->pos, n);
  job->pos += n;
}

// Frees the libpng structs on every exit from DecodePng, exceptions included; if
// png_create_info_struct failed, info is null and null is passed instead of its address.
struct ReadGuard {
  ReadJob& job;
  ~ReadGuard() { png_destroy_read_struct(&job.png, job.info ? &job.info : nullptr, nullptr); }
};

// Header and transparency; sets the transformations.
bool ReadInfo(ReadJob* job, const std::uint8_t* gammaLut) {
  // A libpng error jumps back here; the caller then throws the partly filled job's message.
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_read_fn(job->png, job, ReadFromMemory);
  png_set_user_limits(job->png, kMaxImageSide, kMaxImageSide);
  png_read_info(job->png, job->info);
  png_get_IHDR(job->png, job->info, &job->width, &job->height, &job->bitDepth, &job->colorType, &job->interlace,
               nullptr, nullptr);

  // The sample table is indexed by the byte a sample occupies after strip_16 and packing.
  // Low-depth grey is spread over 0-255 first: 2-bit grey has 4 levels, so 2 becomes 2 x 255 / 3 =
  // 170 before gamma; values at or past the level count cannot occur and map to gammaLut[0].
  const int depth8 = job->bitDepth > 8 ? 8 : job->bitDepth;
  const bool scaleGrey = job->colorType == PNG_COLOR_TYPE_GRAY && job->bitDepth < 8;
  const int levels = 1 << depth8;
  for (int v = 0; v < 256; ++v) {
    const int scaled = scaleGrey ? (v < levels ? v * 255 / (levels - 1) : 0) : v;
    job->sample[v] = gammaLut[scaled];
  }

  png_colorp plte = nullptr;
  int plteCount = 0;
  if (job->colorType == PNG_COLOR_TYPE_PALETTE && png_get_PLTE(job->png, job->info, &plte, &plteCount)) {
    job->paletteSize = plteCount > 256 ? 256 : plteCount;
    for (int i = 0; i < job->paletteSize; ++i)
      job->palette[i] = Color32(gammaLut[plte[i].red], gammaLut[plte[i].green], gammaLut[plte[i].blue]);
  }

  png_bytep transAlpha = nullptr;
  int transCount = 0;
  png_color_16p transColour = nullptr;
  if (png_get_tRNS(job->png, job->info, &transAlpha, &transCount, &transColour)) {
    const int shift = job->bitDepth == 16 ? 8 : 0;  // a 16-bit value keeps its high byte
    // Largest sample after the transformations: 15 for 4-bit grey, 255 for 8- and 16-bit data.
    const int maxValue = (1 << depth8) - 1;
    if (job->colorType == PNG_COLOR_TYPE_GRAY && transColour) {
      const int g = transColour->gray >> shift;
      if (g <= maxValue) {
        // The transparent grey gets the same scaling and gamma as the pixels, so ConvertRow
        // compares final colours: in a 2-bit file, tRNS grey 1 becomes the corrected value of 85.
        const std::uint8_t v = job->sample[g];
        job->hasTransparentColour = true;
        job->transparentColour = Color32(v, v, v);
      }
    } else if (job->colorType == PNG_COLOR_TYPE_RGB && transColour) {
      const int r = transColour->red >> shift, g = transColour->green >> shift, b = transColour->blue >> shift;
      // A sample no pixel can hold matches none.
      if (r <= maxValue && g <= maxValue && b <= maxValue) {
        job->hasTransparentColour = true;
        job->transparentColour = Color32(job->sample[r], job->sample[g], job->sample[b]);
      }
    } else if (job->colorType == PNG_COLOR_TYPE_PALETTE && transAlpha) {
      // below counts entries that are not fully opaque and firstClear is the first fully clear
      // one: tRNS {255, 0, 255} gives 1 and 1, so pixels with entry 1's colour turn clear, while
      // {0, 128} gives below 2 and loads opaque.
      int below = 0, firstClear = -1;
      for (int i = 0; i < transCount; ++i) {
        below += transAlpha[i] != 255;
        if (transAlpha[i] == 0 && firstClear < 0) firstClear = i;
      }
      // Graded palette transparency loads opaque.
      if (below == 1 && firstClear >= 0 && firstClear < job->paletteSize) {
        job->hasTransparentColour = true;
        // Matching is by colour, so another index whose entry has the same RGB turns clear too.
        job->transparentColour = job->palette[firstClear];
      }
    }
  }

  // These must be set before png_read_update_info so that rowBytes counts one byte per 8-bit
  // sample: width 10 in 16-bit RGB gives 30.
  if (job->bitDepth == 16) png_set_strip_16(job->png);
  if (job->bitDepth < 8) png_set_packing(job->png);
  png_set_interlace_handling(job->png);
  png_read_update_info(job->png, job->info);
  job->rowBytes = png_get_rowbytes(job->png, job->info);
  return true;
}

// Samples per pixel as stored in the file, used only by DecodePng's size check.
int Channels(int colorType) {
  switch (colorType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    default: return 1;
  }
}

// One row of transformed samples to pixels.
void ConvertRow(ReadJob* job, const std::uint8_t* src, TColor32* out) {
  // Colour samples go through the sample table; alpha samples are copied as they are.
  const std::uint8_t* s = job->sample;
  const png_uint_32 w = job->width;
  switch (job->colorType) {
    case PNG_COLOR_TYPE_GRAY:
      for (png_uint_32 x = 0; x < w; ++x) out[x] = Color32(s[src[x]], s[src[x]], s[src[x]]);
      break;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      for (png_uint_32 x = 0; x < w; ++x) out[x] = Color32(s[src[2 * x]], s[src[2 * x]], s[src[2 * x]], src[2 * x + 1]);
      break;
    case PNG_COLOR_TYPE_RGB:
      for (png_uint_32 x = 0; x < w; ++x) out[x] = Color32(s[src[3 * x]], s[src[3 * x + 1]], s[src[3 * x + 2]]);
      break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      for (png_uint_32 x = 0; x < w; ++x)
        out[x] = Color32(s[src[4 * x]], s[src[4 * x + 1]], s[src[4 * x + 2]], src[4 * x + 3]);
      break;
    case PNG_COLOR_TYPE_PALETTE:
      for (png_uint_32 x = 0; x < w; ++x) {
        const int index = src[x];
        // Only the first out-of-range index is kept; DecodePng throws it after the whole file has
        // been read.
        if (index >= job->paletteSize && job->badIndex < 0) job->badIndex = index;
        out[x] = job->palette[index];  // the table has 256 entries; unused ones are 0
      }
      break;
  }
  // Set only for grey, RGB and palette files; the mask keeps blue, green and red and clears only
  // the alpha byte.
  if (job->hasTransparentColour) {
    const TColor32 clear = job->transparentColour;
    for (png_uint_32 x = 0; x < w; ++x)
      if (out[x] == clear) out[x] = clear & 0x00FFFFFFu;
  }
}

// Rows straight into the image, or, when interlaced, into interlaced (one
// buffer of height x rowBytes) first.
// libpng's row callback: an interlaced image is read in seven passes.
void ReportInterlacedRow(png_structp png, png_uint_32 row, int pass) {
  // Progress runs as pass x height + row out of 7 x height; ReadPixels installs this only when the
  // callback is not empty.
  const auto* job = static_cast<const ReadJob*>(png_get_io_ptr(png));
  ReportProgress(*job->progress, static_cast<long long>(pass) * job->height + row, 7LL * job->height);
}

bool ReadPixels(ReadJob* job, TColor32* image, std::uint8_t* row, std::uint8_t* interlaced, png_bytepp rowPointers) {
  if (setjmp(png_jmpbuf(job->png))) return false;
  // Interlaced data goes into one buffer because each pass returns to rows seen before, and is
  // converted only after all passes; otherwise one reused row buffer is converted as it arrives.
  // Image rows lie width pixels apart.
  if (interlaced) {
    if (*job->progress) png_set_read_status_fn(job->png, ReportInterlacedRow);
    png_read_image(job->png, rowPointers);
    for (png_uint_32 y = 0; y < job->height; ++y)
      ConvertRow(job, interlaced + job->rowBytes * y, image + std::size_t{job->width} * y);
  } else {
    for (png_uint_32 y = 0; y < job->height; ++y) {
      png_read_row(job->png, row, nullptr);
      ConvertRow(job, row, image + std::size_t{job->width} * y);
      ReportProgress(*job->progress, y + 1, job->height);
    }
  }
  // An error found there still fails the decode, although every pixel has been converted.
  png_read_end(job->png, nullptr);  // checks the rest of the file up to IEND
  return true;
}

// ---- writing ----

struct WriteJob {
  const ProgressCallback* progress = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  char message[kMessageSize] = {};
  std::vector<std::uint8_t>* out = nullptr;
};

// The failure becomes png_error outside the catch block, so no C++ exception crosses libpng's C
// frames and the jump does not leave an active handler.
void WriteToMemory(png_structp png, png_bytep data, png_size_t n) {
  auto* job = static_cast<WriteJob*>(png_get_io_ptr(png));
  bool full = false;
  try {
    job->out->insert(job->out->end(), data, data + n);
  } catch (const std::bad_alloc&) {
    full = true;
  }
  if (full) png_error(png, "not enough memory");
}

void FlushNothing(png_structp) {}

struct WriteGuard {
  WriteJob& job;
  ~WriteGuard() { png_destroy_write_struct(&job.png, job.info ? &job.info : nullptr); }
};

bool WritePixels(WriteJob* job, const TBitmap32* source, std::uint8_t* row) {
  // The calls keep libpng's order: output function, IHDR and settings before png_write_info, then
  // the rows, then png_write_end for IEND. row must hold 3 x width bytes.
  if (setjmp(png_jmpbuf(job->png))) return false;
  png_set_write_fn(job->png, job, WriteToMemory, FlushNothing);
  png_set_IHDR(job->png, job->info, static_cast<png_uint_32>(source->Width()), static_cast<png_uint_32>(source->Height()),
               8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_filter(job->png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(job->png, 9);
  png_set_compression_buffer_size(job->png, 65535);  // one IDAT chunk per full buffer
  png_write_info(job->png, job->info);
  for (int y = 0; y < source->Height(); ++y) {
    const TColor32* in = source->ScanLine(y);
    for (int x = 0; x < source->Width(); ++x) {
      row[3 * x] = RedComponent(in[x]);
      row[3 * x + 1] = GreenComponent(in[x]);
      row[3 * x + 2] = BlueComponent(in[x]);
    }
    png_write_row(job->png, row);
    ReportProgress(*job->progress, y + 1, source->Height());
  }
  png_write_end(job->png, nullptr);
  return true;
}

}  // namespace

TBitmap32 DecodePng(std::span<const std::uint8_t> bytes, const ProgressCallback& progress) {
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) throw std::runtime_error("not a PNG file (bad signature)");

  std::uint8_t gammaLut[256];
  const std::optional<std::uint32_t> gamma = FindGamma(bytes);
  // Without gAMA the table is the identity. With g = 45455 the exponent 100000 / (2.2 x 45455) is
  // about 1 and values barely change; with g = 100000 it is 1 / 2.2, and 64 becomes round(255 x
  // 0.251^0.4545) = 136.
  for (int v = 0; v < 256; ++v) {
    gammaLut[v] = static_cast<std::uint8_t>(
        gamma ? std::lround(255.0 * std::pow(v / 255.0, 100000.0 / (2.2 * static_cast<double>(*gamma)))) : v);
  }

  ReadJob job;
  job.bytes = bytes;
  job.progress = &progress;
  job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, job.message, StoreError, IgnoreWarning);
  if (!job.png) throw std::bad_alloc();
  // Set up before the info struct exists, so any later failure still frees the read struct.
  ReadGuard guard{job};
  job.info = png_create_info_struct(job.png);
  if (!job.info) throw std::bad_alloc();
  if (!ReadInfo(&job, gammaLut)) throw std::runtime_error(job.message);

  CheckImageSize(job.width, job.height);
  // zlib cannot expand data more than 1032 times; refuse a header that claims
  // more pixels than the file could ever hold. The image data is at least the
  // packed samples and one filter byte per row (interlaced or not).
  const std::uint64_t sampleBits = std::uint64_t{job.width} * job.height * Channels(job.colorType) * job.bitDepth;
  // For 10000 x 10000 8-bit RGB the data needs at least 300,000,000 + 10,000 bytes, so the file
  // must hold 290,708 bytes or more.
  if (sampleBits / 8 + job.height > std::uint64_t{1032} * bytes.size())
    throw std::runtime_error("the file is far too small for its image size");

  TBitmap32 image(static_cast<int>(job.width), static_cast<int>(job.height));
  const bool interlaced = job.interlace != PNG_INTERLACE_NONE;
  // Only one of row and whole is non-empty; a null interlaced pointer selects ReadPixels'
  // row-by-row path.
  std::vector<std::uint8_t> row(interlaced ? 0 : job.rowBytes);
  std::vector<std::uint8_t> whole(interlaced ? job.rowBytes * job.height : 0);
  std::vector<png_bytep> rowPointers(interlaced ? job.height : 0);
  for (png_uint_32 y = 0; y < rowPointers.size(); ++y) rowPointers[y] = whole.data() + job.rowBytes * y;
  if (!ReadPixels(&job, image.Bits(), row.data(), interlaced ? whole.data() : nullptr, rowPointers.data()))
    throw std::runtime_error(job.message);
  if (job.badIndex >= 0) {
    throw std::runtime_error("colour index " + std::to_string(job.badIndex) + " is past the palette of " +
                             std::to_string(job.paletteSize) + " entries");
  }
  return image;
}

std::vector<std::uint8_t> EncodePng(const TBitmap32& source, const ProgressCallback& progress) {
  // out is filled through WriteToMemory and returned only after WritePixels has written IEND.
  std::vector<std::uint8_t> out;
  WriteJob job;
  job.progress = &progress;
  job.out = &out;
  job.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, job.message, StoreError, IgnoreWarning);
  if (!job.png) throw std::bad_alloc();
  WriteGuard guard{job};
  job.info = png_create_info_struct(job.png);
  if (!job.info) throw std::bad_alloc();
  std::vector<std::uint8_t> row(std::size_t{3} * source.Width());
  if (!WritePixels(&job, &source, row.data())) throw std::runtime_error(job.message);
  return out;
}

void LoadPngFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
  // The whole file is read into memory, then decoded into a separate image that is handed to
  // ReplaceImage.
  ReplaceImage(target, DecodeNamingFile(fileName, "PNG", [&] { return DecodePng(bytes, progress); }));
}

void SavePngFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress) {
  WriteImageFile(fileName, EncodeNamingFile(fileName, "PNG", [&] { return EncodePng(source, progress); }));
}

}  // namespace korvel
