// libjpeg reports errors by longjmp. As with libpng, each function that sets
// the jump point holds only plain values, and the library objects are
// released by a guard in the calling frame.
#include "core/formats/jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <stdexcept>

#include <jpeglib.h>
// after jpeglib.h, which it needs
#include <jerror.h>

#include "core/formats/image_file.h"

namespace korvel {

namespace {

// pub must stay the first member, because Fail casts the library's pointer to pub back to the
// whole ErrorManager.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

// Replaces libjpeg's error_exit. The message goes into the buffer, and control jumps back to the
// setjmp in ReadHeader, ReadPixels or WritePixels, which then return false.
[[noreturn]] void Fail(j_common_ptr cinfo) {
  auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, err->message);
  std::longjmp(err->jump, 1);
}

// Levels 0 and above are trace messages and are dropped; nothing is printed.
void EmitMessage(j_common_ptr cinfo, int level) {
  // Most corrupt-data warnings still leave a usable picture; a file cut short
  // does not, so that one is an error.
  if (level < 0) {
    if (cinfo->err->msg_code == JWRN_JPEG_EOF) Fail(cinfo);
    ++cinfo->err->num_warnings;
  }
}

// Must run before jpeg_create_decompress or jpeg_create_compress, which use the manager that
// cinfo.err points to.
void InstallErrorManager(ErrorManager& err) {
  jpeg_std_error(&err.pub);
  err.pub.error_exit = Fail;
  err.pub.emit_message = EmitMessage;
  err.message[0] = '\0';
}

// ---- reading ----

struct ReadJob {
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  bool cmykInverted = false;
};

// Destroys the decompressor on every exit from DecodeJpeg, including the throws that follow a
// false from ReadHeader or ReadPixels.
struct ReadGuard {
  ReadJob& job;
  ~ReadGuard() { jpeg_destroy_decompress(&job.cinfo); }
};

// Returns false when libjpeg reports an error. Output is requested at full scale, with the
// accurate integer DCT, fancy upsampling and block smoothing. jpeg_calc_output_dimensions fixes
// the output size and component count, so DecodeJpeg can check and allocate before any pixel is
// decoded.
bool ReadHeader(ReadJob* job, const std::uint8_t* data, std::size_t size) {
  if (setjmp(job->err.jump)) return false;
  jpeg_create_decompress(&job->cinfo);
  jpeg_mem_src(&job->cinfo, data, static_cast<unsigned long>(size));
  jpeg_read_header(&job->cinfo, TRUE);
  jpeg_decompress_struct& c = job->cinfo;
  c.scale_num = 1;
  c.scale_denom = 1;
  c.dct_method = JDCT_ISLOW;
  c.do_fancy_upsampling = TRUE;
  c.do_block_smoothing = TRUE;
  switch (c.jpeg_color_space) {
    case JCS_GRAYSCALE:
      c.out_color_space = JCS_GRAYSCALE;
      break;
    case JCS_CMYK:
    case JCS_YCCK:
      c.out_color_space = JCS_CMYK;
      job->cmykInverted = c.saw_Adobe_marker;  // Adobe stores CMYK inverted
      break;
    default:
      c.out_color_space = JCS_RGB;
      break;
  }
  jpeg_calc_output_dimensions(&c);
  return true;
}

// a * b / 255, rounded: 128 and 255 give (32640 + 127) / 255 = 128.
inline std::uint8_t Mul255(unsigned a, unsigned b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }

// CMYK becomes RGB by multiplying each of C, M and Y by K, after both are in the Adobe form where
// 255 means no ink. Example: inverted c 255 and k 128 give red 128.
void ConvertRow(const ReadJob* job, const JSAMPLE* src, TColor32* out, unsigned width) {
  switch (job->cinfo.out_color_space) {
    case JCS_GRAYSCALE:
      for (unsigned x = 0; x < width; ++x) out[x] = Color32(src[x], src[x], src[x], 0);
      break;
    case JCS_CMYK:
      for (unsigned x = 0; x < width; ++x) {
        unsigned c = src[4 * x], m = src[4 * x + 1], y = src[4 * x + 2], k = src[4 * x + 3];
        if (!job->cmykInverted) {
          c = 255 - c;
          m = 255 - m;
          y = 255 - y;
          k = 255 - k;
        }
        out[x] = Color32(Mul255(c, k), Mul255(m, k), Mul255(y, k), 0);
      }
      break;
    default:
      for (unsigned x = 0; x < width; ++x) out[x] = Color32(src[3 * x], src[3 * x + 1], src[3 * x + 2], 0);
      break;
  }
}

// Decodes one scanline at a time into row. It converts that row into image row y, the scanline
// index read before jpeg_read_scanlines advances it.
bool ReadPixels(ReadJob* job, TColor32* image, JSAMPLE* row, const ProgressCallback& progress) {
  if (setjmp(job->err.jump)) return false;
  jpeg_decompress_struct& c = job->cinfo;
  jpeg_start_decompress(&c);
  while (c.output_scanline < c.output_height) {
    const JDIMENSION y = c.output_scanline;
    JSAMPROW rows[1] = {row};
    jpeg_read_scanlines(&c, rows, 1);
    ConvertRow(job, row, image + std::size_t{c.output_width} * y, c.output_width);
    ReportProgress(progress, y + 1, c.output_height);
  }
  jpeg_finish_decompress(&c);
  return true;
}

// ---- writing ----

constexpr std::size_t kChunk = 1 << 16;

// The compressor's destination writes into chunk, and the callbacks append each filled chunk to
// *out.
struct WriteJob {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  jpeg_destination_mgr dest;
  JOCTET chunk[kChunk];
  std::vector<std::uint8_t>* out = nullptr;
};

WriteJob* JobOf(j_compress_ptr cinfo) { return static_cast<WriteJob*>(cinfo->client_data); }

// Appends n bytes of the chunk; false when memory ran out.
bool Append(WriteJob* job, std::size_t n) {
  // bad_alloc is caught here so no C++ exception unwinds through libjpeg's frames; the callers
  // turn false into a libjpeg error instead.
  try {
    job->out->insert(job->out->end(), job->chunk, job->chunk + n);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

void InitDestination(j_compress_ptr cinfo) {
  WriteJob* job = JobOf(cinfo);
  job->dest.next_output_byte = job->chunk;
  job->dest.free_in_buffer = kChunk;
}

// Called when chunk is full: all kChunk bytes are appended and the whole chunk is handed back.
// Running out of memory raises JERR_OUT_OF_MEMORY, which reaches Fail.
boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
  WriteJob* job = JobOf(cinfo);
  if (!Append(job, kChunk)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
  InitDestination(cinfo);
  return TRUE;
}

// Appends only the filled part of the last chunk, kChunk minus free_in_buffer.
void TermDestination(j_compress_ptr cinfo) {
  WriteJob* job = JobOf(cinfo);
  if (!Append(job, kChunk - job->dest.free_in_buffer)) ERREXIT1(cinfo, JERR_OUT_OF_MEMORY, 0);
}

struct WriteGuard {
  WriteJob& job;
  ~WriteGuard() { jpeg_destroy_compress(&job.cinfo); }
};

// jpeg_create_compress runs inside the jump frame, so an error while creating also returns false.
// Each row is converted to packed RGB, dropping alpha, and compressed at quality 100.
bool WritePixels(WriteJob* job, const TBitmap32* source, JSAMPLE* row, const ProgressCallback& progress) {
  if (setjmp(job->err.jump)) return false;
  jpeg_compress_struct& c = job->cinfo;
  jpeg_create_compress(&c);
  c.client_data = job;
  job->dest.init_destination = InitDestination;
  job->dest.empty_output_buffer = EmptyOutputBuffer;
  job->dest.term_destination = TermDestination;
  c.dest = &job->dest;
  c.image_width = static_cast<JDIMENSION>(source->Width());
  c.image_height = static_cast<JDIMENSION>(source->Height());
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, 100, TRUE);
  jpeg_start_compress(&c, TRUE);
  while (c.next_scanline < c.image_height) {
    const TColor32* in = source->ScanLine(static_cast<int>(c.next_scanline));
    for (int x = 0; x < source->Width(); ++x) {
      row[3 * x] = RedComponent(in[x]);
      row[3 * x + 1] = GreenComponent(in[x]);
      row[3 * x + 2] = BlueComponent(in[x]);
    }
    JSAMPROW rows[1] = {row};
    jpeg_write_scanlines(&c, rows, 1);
    // next_scanline already counts the row just written.
    ReportProgress(progress, c.next_scanline, c.image_height);
  }
  jpeg_finish_compress(&c);
  return true;
}

}  // namespace

// Requires FF D8 FF: the start-of-image marker and the first byte of the marker after it.
TBitmap32 DecodeJpeg(std::span<const std::uint8_t> bytes, const ProgressCallback& progress) {
  if (bytes.size() < 3 || bytes[0] != 0xFF || bytes[1] != 0xD8 || bytes[2] != 0xFF)
    throw std::runtime_error("not a JPEG file (no start-of-image marker)");
  // job is zeroed, err points at pub, and the manager is installed before ReadHeader creates the
  // decompressor.
  ReadJob job{};
  job.cinfo.err = &job.err.pub;
  InstallErrorManager(job.err);
  ReadGuard guard{job};
  if (!ReadHeader(&job, bytes.data(), bytes.size())) throw std::runtime_error(job.err.message);

  const jpeg_decompress_struct& c = job.cinfo;
  // After the size limits comes the Huffman bound. An 8 x 8 block is 64 pixels for at least one
  // bit, so at most 512 pixels per byte: a 1000-byte file may declare up to 512000 pixels.
  CheckImageSize(c.output_width, c.output_height);
  // With Huffman coding every 8 x 8 block costs at least one bit. Arithmetic
  // coding can spend next to nothing on a flat area, so there only the size
  // limits apply.
  if (!c.arith_code && std::uint64_t{c.output_width} * c.output_height > std::uint64_t{512} * bytes.size())
    throw std::runtime_error("the file is far too small for its image size");

  TBitmap32 image(static_cast<int>(c.output_width), static_cast<int>(c.output_height));
  // One scanline of 1, 3 or 4 samples per pixel, matching the output colour space chosen in
  // ReadHeader.
  std::vector<JSAMPLE> row(std::size_t{c.output_width} * c.out_color_components);
  if (!ReadPixels(&job, image.Bits(), row.data(), progress)) throw std::runtime_error(job.err.message);
  return image;
}

std::vector<std::uint8_t> EncodeJpeg(const TBitmap32& source, const ProgressCallback& progress) {
  std::vector<std::uint8_t> out;
  auto job = std::make_unique<WriteJob>();  // the output chunk is too big for the stack
  job->cinfo.err = &job->err.pub;
  InstallErrorManager(job->err);
  job->out = &out;
  WriteGuard guard{*job};
  std::vector<JSAMPLE> row(std::size_t{3} * source.Width());
  // out fills through the destination callbacks. On failure the partial bytes are dropped and the
  // error is thrown instead.
  if (!WritePixels(job.get(), &source, row.data(), progress)) throw std::runtime_error(job->err.message);
  return out;
}

// target changes only if decoding succeeds.
void LoadJpegFile(const std::string& fileName, TBitmap32& target, const ProgressCallback& progress) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(fileName);
  ReplaceImage(target, DecodeNamingFile(fileName, "JPEG", [&] { return DecodeJpeg(bytes, progress); }));
}

// Encoding completes in memory before WriteImageFile touches the file.
void SaveJpegFile(const std::string& fileName, const TBitmap32& source, const ProgressCallback& progress) {
  WriteImageFile(fileName, EncodeNamingFile(fileName, "JPEG", [&] { return EncodeJpeg(source, progress); }));
}

}  // namespace korvel
