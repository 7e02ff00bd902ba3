#include "core/paint/flood_fill.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace korvel {

namespace {

// Scan-and-fill by spans. A work item is a run of columns x1..x2 of row y
// whose row y - dy was just painted; the row is filled from there, and the
// runs it reaches beyond its parent go back on the list. Painted pixels no
// longer match (the fill colour differs from the reference), so no visited
// map is needed and each pixel is tested only a few times.
class SpanFiller {
 public:
  SpanFiller(TBitmap& image, TColor fill, TColor reference)
      : image_(image),
        width_(image.Width()),
        height_(image.Height()),
        fb_(GetBValue(fill)),
        fg_(GetGValue(fill)),
        fr_(GetRValue(fill)),
        rb_(GetBValue(reference)),
        rg_(GetGValue(reference)),
        rr_(GetRValue(reference)) {
    const std::uint8_t fill4[12] = {fb_, fg_, fr_, fb_, fg_, fr_, fb_, fg_, fr_, fb_, fg_, fr_};
    const std::uint8_t ref4[12] = {rb_, rg_, rr_, rb_, rg_, rr_, rb_, rg_, rr_, rb_, rg_, rr_};
    std::memcpy(fill4_, fill4, 12);
    std::memcpy(ref4_, ref4, 12);
  }

  bool Inside(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const std::uint8_t* p = image_.ScanLine(y) + 3 * static_cast<std::ptrdiff_t>(x);
    return p[0] == rb_ && p[1] == rg_ && p[2] == rr_;
  }

  void FillFrom(int x, int y) {
    if (!Inside(x, y)) return;
    work_.push_back({x, x, y, 1});
    work_.push_back({x, x, y - 1, -1});
    while (!work_.empty()) {
      Item it = work_.back();
      work_.pop_back();
      if (it.y < 0 || it.y >= height_) continue;
      std::uint8_t* row = image_.ScanLine(it.y);
      int x1 = it.x1;
      int left = x1;
      if (Match(row, left)) {
        while (left > 0 && Match(row, left - 1)) Paint(row, --left);
        if (left < x1) work_.push_back({left, x1 - 1, it.y - it.dy, -it.dy});
      }
      while (x1 <= it.x2) {
        const int end = RunEnd(row, x1);
        PaintRun(row, x1, end);
        x1 = end;
        if (x1 > left) work_.push_back({left, x1 - 1, it.y + it.dy, it.dy});
        if (x1 - 1 > it.x2) work_.push_back({it.x2 + 1, x1 - 1, it.y - it.dy, -it.dy});
        ++x1;
        while (x1 < it.x2 && !Match(row, x1)) ++x1;
        left = x1;
      }
    }
  }

 private:
  struct Item {
    int x1;
    int x2;
    int y;
    int dy;
  };

  bool Match(const std::uint8_t* row, int x) const {
    const std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
    return p[0] == rb_ && p[1] == rg_ && p[2] == rr_;
  }
  void Paint(std::uint8_t* row, int x) const {
    std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
    p[0] = fb_;
    p[1] = fg_;
    p[2] = fr_;
  }

  // The first column at or after x that does not match; four pixels (twelve
  // bytes) are compared at a time where they fit.
  int RunEnd(const std::uint8_t* row, int x) const {
    while (x + 4 <= width_) {
      std::uint32_t w[3];
      std::memcpy(w, row + 3 * static_cast<std::ptrdiff_t>(x), 12);
      if (w[0] != ref4_[0] || w[1] != ref4_[1] || w[2] != ref4_[2]) break;
      x += 4;
    }
    while (x < width_ && Match(row, x)) ++x;
    return x;
  }
  void PaintRun(std::uint8_t* row, int x, int end) const {
    for (; x + 4 <= end; x += 4) std::memcpy(row + 3 * static_cast<std::ptrdiff_t>(x), fill4_, 12);
    for (; x < end; ++x) Paint(row, x);
  }

  TBitmap& image_;
  const int width_;
  const int height_;
  const std::uint8_t fb_, fg_, fr_;
  const std::uint8_t rb_, rg_, rr_;
  std::uint32_t fill4_[3];
  std::uint32_t ref4_[3];
  std::vector<Item> work_;
};

// The 24-bit working copy's bytes (blue, green, red) from 32-bit pixels, and
// back with a fourth byte of 0. Four pixels at a time as whole words; pixels
// are little-endian TColor32 values, so byte 0 is blue.
static_assert(std::endian::native == std::endian::little);

void DropAlpha(const TColor32* in, std::uint8_t* out, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4, out += 12) {
    const std::uint32_t p0 = in[i], p1 = in[i + 1], p2 = in[i + 2], p3 = in[i + 3];
    const std::uint32_t w[3] = {(p0 & 0xFFFFFFu) | (p1 << 24), ((p1 >> 8) & 0xFFFFu) | (p2 << 16),
                                ((p2 >> 16) & 0xFFu) | (p3 << 8)};
    std::memcpy(out, w, 12);
  }
  for (; i < n; ++i, out += 3) {
    out[0] = BlueComponent(in[i]);
    out[1] = GreenComponent(in[i]);
    out[2] = RedComponent(in[i]);
  }
}

void AddZeroAlpha(const std::uint8_t* in, TColor32* out, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4, in += 12) {
    std::uint32_t w[3];
    std::memcpy(w, in, 12);
    out[i] = w[0] & 0xFFFFFFu;
    out[i + 1] = (w[0] >> 24) | ((w[1] & 0xFFFFu) << 8);
    out[i + 2] = (w[1] >> 16) | ((w[2] & 0xFFu) << 16);
    out[i + 3] = w[2] >> 8;
  }
  for (; i < n; ++i, in += 3) out[i] = Color32(in[2], in[1], in[0], 0);
}

}  // namespace

void FloodFill(TBitmap& image, int x, int y, TColor fillColor, TColor referenceColor) {
  if (image.PixelFormat() != TPixelFormat::pf24bit)
    throw std::invalid_argument("The flood fill works on a 24-bit image");
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
  // Rewriting a region with its own colour changes no byte.
  if ((fillColor & 0xFFFFFF) == (referenceColor & 0xFFFFFF)) return;
  SpanFiller filler(image, fillColor, referenceColor);
  if (filler.Inside(x, y)) {
    filler.FillFrom(x, y);
  } else {
    filler.FillFrom(x + 1, y);
    filler.FillFrom(x - 1, y);
    filler.FillFrom(x, y + 1);
    filler.FillFrom(x, y - 1);
  }
}

void FillImageAt(TBitmap32& image, int x, int y, TColor fillColor) {
  if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) return;
  const TColor reference = WinColor(image.Pixel(x, y));
  TBitmap work(TPixelFormat::pf24bit);
  work.SetSize(image.Width(), image.Height());
  for (int row = 0; row < image.Height(); ++row) DropAlpha(image.ScanLine(row), work.ScanLine(row), image.Width());
  try {
    FloodFill(work, x, y, fillColor, reference);
  } catch (...) {
    // Keep whatever was painted; the fill never stops the program.
  }
  for (int row = 0; row < image.Height(); ++row) AddZeroAlpha(work.ScanLine(row), image.ScanLine(row), image.Width());
}

}  // namespace korvel
