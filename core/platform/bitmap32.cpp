/*
 * Implements the 32-bit image as a packed vector of TColor32, one per pixel, row after row, plus
 * four drawing settings that travel with the pixels. Every size change goes through
 * CheckImageSize. Whole-image edits either rewrite that vector in place or build a new one and
 * swap it in. Copies and moves carry pixels and settings but not the canvas made on demand, which
 * stays bound to its own bitmap. FillRect, FrameRect and Roll clip to the image, with the right
 * and bottom coordinates exclusive.
 */
#include "core/platform/bitmap32.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "core/platform/bitmap.h"

namespace korvel {

void CheckImageSize(long long w, long long h) {
  // Sides are checked before the product, so w * h is evaluated in long long only when both sides
  // are within kMaxImageSide; negative sizes are rejected too.
  if (w < 0 || h < 0 || w > kMaxImageSide || h > kMaxImageSide || w * h > kMaxImagePixels) {
    throw std::length_error("Image size " + std::to_string(w) + " x " + std::to_string(h) +
                            " is not supported");
  }
}

TBitmap32::TBitmap32(int width, int height) { SetSize(width, height); }

TBitmap32::TBitmap32(const TBitmap32& other)
    : width_(other.width_), height_(other.height_), pixels_(other.pixels_) {
  CopySettingsFrom(other);
}

TBitmap32& TBitmap32::operator=(const TBitmap32& other) {
  if (this != &other) Assign(&other);
  return *this;
}

// The settings are copied, not moved, so other keeps its own.
TBitmap32::TBitmap32(TBitmap32&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      pixels_(std::move(other.pixels_)) {
  // A moved-from vector has no guaranteed contents, so clearing it leaves other a definite empty 0
  // x 0 image.
  other.pixels_.clear();
  CopySettingsFrom(other);
}

TBitmap32& TBitmap32::operator=(TBitmap32&& other) noexcept {
  if (this != &other) {
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    CopySettingsFrom(other);
  }
  return *this;
}

TBitmap32::~TBitmap32() = default;

void TBitmap32::CopySettingsFrom(const TBitmap32& src) {
  outerColor_ = src.outerColor_;
  stretchFilter_ = src.stretchFilter_;
  drawMode_ = src.drawMode_;
  masterAlpha_ = src.masterAlpha_;
}

void TBitmap32::SetSize(int width, int height) {
  CheckImageSize(width, height);
  // The new vector is value-initialised, so every pixel becomes 0; the settings are kept.
  std::vector<TColor32> fresh(static_cast<std::size_t>(width) * height);
  pixels_.swap(fresh);
  width_ = width;
  height_ = height;
}

void TBitmap32::Clear(TColor32 color) { std::fill(pixels_.begin(), pixels_.end(), color); }

void TBitmap32::Assign(const TBitmap32* src) {
  if (src == this) return;
  // Null empties the image and frees its memory; the settings stay.
  if (!src) {
    pixels_.clear();
    pixels_.shrink_to_fit();
    width_ = height_ = 0;
    return;
  }
  pixels_.assign(src->pixels_.begin(), src->pixels_.end());  // reuses capacity
  width_ = src->width_;
  height_ = src->height_;
  CopySettingsFrom(*src);
}

void TBitmap32::Assign(const TBitmap& src) {
  std::vector<TColor32> fresh(static_cast<std::size_t>(src.Width()) * src.Height());
  // Formats without alpha get 0xFF, fully opaque, while a 32-bit source keeps its own alpha bytes;
  // the settings are not touched.
  const bool keepAlpha = src.PixelFormat() == TPixelFormat::pf32bit;
  for (int y = 0; y < src.Height(); ++y) {
    TColor32* out = fresh.data() + static_cast<std::size_t>(y) * src.Width();
    src.ReadRow32(y, out);
    if (!keepAlpha)
      for (int x = 0; x < src.Width(); ++x) out[x] |= 0xFF000000u;
  }
  pixels_.swap(fresh);
  width_ = src.Width();
  height_ = src.Height();
}

void TBitmap32::AssignTo(TBitmap& dst) const {
  // The pixels are built in a temporary and then assigned, so dst keeps its own canvas object.
  TBitmap fresh(TPixelFormat::pf32bit);
  fresh.SetSize(width_, height_);
  // Both layouts are four packed bytes per pixel, so one copy moves every row; an empty image
  // skips the copy.
  if (!pixels_.empty()) std::memcpy(fresh.ScanLine(0), pixels_.data(), pixels_.size() * 4);
  dst = fresh;
}

void TBitmap32::FillRect(int x1, int y1, int x2, int y2, TColor32 color) {
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, width_);
  y2 = std::min(y2, height_);
  // Stops here when the clipped width is empty; an empty height simply makes the loop run zero
  // times.
  if (x2 <= x1) return;
  for (int y = y1; y < y2; ++y) std::fill(ScanLine(y) + x1, ScanLine(y) + x2, color);
}

namespace {
TColor32 BlendByAlpha(TColor32 color, TColor32 pixel) {
  const unsigned a = color >> 24;
  TColor32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const unsigned c = (color >> shift) & 0xFF;
    const unsigned p = (pixel >> shift) & 0xFF;
    // Each byte, alpha included, is weighted by the colour's alpha with rounding. Alpha 128 over a
    // channel of 0 turns 255 into (32640 + 127) / 255 = 128.
    out |= ((c * a + p * (255 - a) + 127) / 255) << shift;
  }
  return out;
}
}  // namespace

void TBitmap32::FrameRect(int x1, int y1, int x2, int y2, TColor32 color) {
  if (x1 >= x2 || y1 >= y2) return;
  // A colour with alpha 0 would change nothing.
  if ((color >> 24) == 0) return;
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) SetPixel(x, y, BlendByAlpha(color, Pixel(x, y)));
  };
  const int cx1 = std::max(x1, 0), cx2 = std::min(x2, width_);
  for (int x = cx1; x < cx2; ++x) {
    plot(x, y1);
    // A frame one row high is plotted once, not blended twice.
    if (y2 - 1 != y1) plot(x, y2 - 1);
  }
  // The side columns skip the first and last rows, which the row loop already blended, so each
  // corner is blended once.
  const int cy1 = std::max(y1 + 1, 0), cy2 = std::min(y2 - 1, height_);
  for (int y = cy1; y < cy2; ++y) {
    plot(x1, y);
    if (x2 - 1 != x1) plot(x2 - 1, y);
  }
}

TCanvas& TBitmap32::Canvas() {
  if (!canvas_) canvas_ = std::make_unique<TCanvas>(*this);
  return *canvas_;
}

void TBitmap32::ResetAlpha() {
  for (TColor32& p : pixels_) p |= 0xFF000000u;
}

void TBitmap32::Roll(int dx, int dy, bool fill, TColor32 fillColor) {
  if (Empty()) return;
  // std::abs works on long long so that INT_MIN cannot overflow. A shift of a full side or more
  // keeps nothing of the old image, so it is cleared with fill and left unchanged without.
  if (std::abs(static_cast<long long>(dx)) >= width_ || std::abs(static_cast<long long>(dy)) >= height_) {
    if (fill) Clear(fillColor);
    return;
  }
  // The whole buffer moves by one linear offset, so pixels pushed past a row's end reappear at the
  // start of the next row. With width 10, dx 2 and dy 1 the offset is 12, and pixel (0,0) lands at
  // (2,1). The fill strips below cover those wrapped pixels.
  const long long shift = dx + static_cast<long long>(dy) * width_;
  const long long n = PixelCount();
  if (shift > 0) {
    std::memmove(pixels_.data() + shift, pixels_.data(), static_cast<std::size_t>(n - shift) * 4);
  } else if (shift < 0) {
    std::memmove(pixels_.data(), pixels_.data() - shift, static_cast<std::size_t>(n + shift) * 4);
  }
  // Without fill, the vacated area keeps its previous pixels.
  if (!fill) return;
  if (dy > 0) FillRect(0, 0, width_, dy, fillColor);
  if (dy < 0) FillRect(0, height_ + dy, width_, height_, fillColor);
  if (dx > 0) FillRect(0, 0, dx, height_, fillColor);
  if (dx < 0) FillRect(width_ + dx, 0, width_, height_, fillColor);
}

void TBitmap32::FlipHorz() {
  for (int y = 0; y < height_; ++y) std::reverse(ScanLine(y), ScanLine(y) + width_);
}

void TBitmap32::FlipVert() {
  // Rows are swapped from both ends inward; the middle row of an odd height stays put.
  for (int y = 0, z = height_ - 1; y < z; ++y, --z) std::swap_ranges(ScanLine(y), ScanLine(y) + width_, ScanLine(z));
}

void TBitmap32::Rotate90() {
  std::vector<TColor32> out(pixels_.size());
  const int newWidth = height_;
  for (int y = 0; y < height_; ++y) {
    const TColor32* row = ScanLine(y);
    const int nx = height_ - 1 - y;
    // Pixel (x, y) moves to row x, column height - 1 - y, so the top-left corner lands at the top
    // right: a clockwise turn.
    for (int x = 0; x < width_; ++x) out[static_cast<std::size_t>(x) * newWidth + nx] = row[x];
  }
  pixels_.swap(out);
  std::swap(width_, height_);
}

// Because rows are packed, reversing the whole buffer flips both axes at once.
void TBitmap32::Rotate180() { std::reverse(pixels_.begin(), pixels_.end()); }

void TBitmap32::Rotate270() {
  std::vector<TColor32> out(pixels_.size());
  const int newWidth = height_;
  for (int y = 0; y < height_; ++y) {
    const TColor32* row = ScanLine(y);
    // Pixel (x, y) moves to row width - 1 - x, column y, so the top-left corner lands at the
    // bottom left: a counter-clockwise turn.
    for (int x = 0; x < width_; ++x) out[static_cast<std::size_t>(width_ - 1 - x) * newWidth + y] = row[x];
  }
  pixels_.swap(out);
  std::swap(width_, height_);
}

PixelSurface TBitmap32::Surface() {
  PixelSurface s;
  s.Bits = reinterpret_cast<std::uint8_t*>(pixels_.data());
  s.Width = width_;
  s.Height = height_;
  s.Stride = static_cast<std::ptrdiff_t>(width_) * 4;
  // No palette fields are set for the 32-bit surface.
  s.Format = TPixelFormat::pf32bit;
  return s;
}

}  // namespace korvel
