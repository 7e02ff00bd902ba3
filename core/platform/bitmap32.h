#pragma once
// The 32-bit image buffer; the document image is one. Pixels are TColor32,
// row by row, top row first, Width() per row with no gaps.
#include <memory>
#include <vector>

#include "core/platform/canvas.h"
#include "core/platform/color.h"
#include "core/platform/surface.h"

namespace korvel {

class TBitmap;

enum class TStretchFilter { sfNearest, sfDraft, sfLinear };
enum class TDrawMode { dmOpaque, dmBlend };

// Largest buffer we agree to allocate, in pixels, and per side.
constexpr long long kMaxImagePixels = 1LL << 28;
constexpr int kMaxImageSide = 1 << 18;

// Throws std::length_error naming the size when w x h is negative or above
// the limits; callers check a header's claim with it before allocating.
void CheckImageSize(long long w, long long h);

class TBitmap32 final : public CanvasTarget {
 public:
  TBitmap32() = default;
  TBitmap32(int width, int height);
  TBitmap32(const TBitmap32& other);
  TBitmap32& operator=(const TBitmap32& other);
  TBitmap32(TBitmap32&& other) noexcept;
  TBitmap32& operator=(TBitmap32&& other) noexcept;
  ~TBitmap32() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  long long PixelCount() const { return static_cast<long long>(width_) * height_; }

  // New size; every pixel becomes 0. Throws (and keeps the old buffer) when
  // the size is negative or too large.
  void SetSize(int width, int height);
  void Clear(TColor32 color = 0xFF000000);

  // Size, all four bytes of every pixel and the display settings; nullptr
  // makes this 0 x 0.
  void Assign(const TBitmap32* src);
  void Assign(const TBitmap32& src) { Assign(&src); }
  // A 32-bit bitmap keeps all four bytes; other formats get alpha 255.
  void Assign(const TBitmap& src);
  // dst becomes a 32-bit bitmap of this size holding all four bytes.
  void AssignTo(TBitmap& dst) const;

  TColor32* Bits() { return pixels_.data(); }
  const TColor32* Bits() const { return pixels_.data(); }
  TColor32* ScanLine(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const TColor32* ScanLine(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }

  // Unchecked: 0 <= x < Width(), 0 <= y < Height().
  TColor32 Pixel(int x, int y) const { return ScanLine(y)[x]; }
  void SetPixel(int x, int y, TColor32 c) { ScanLine(y)[x] = c; }
  // Bounds-tested read: OuterColor() outside the image.
  TColor32 PixelS(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? outerColor_ : Pixel(x, y);
  }

  // Pixels with x1 <= x < x2 and y1 <= y < y2 take the colour, no blending.
  // Clipped to the image; an empty range does nothing.
  void FillRect(int x1, int y1, int x2, int y2, TColor32 color);
  // One-pixel outline of columns x1..x2-1, rows y1..y2-1, each pixel blended
  // with the colour by its alpha (255 replaces, 0 leaves). Clipped.
  void FrameRect(int x1, int y1, int x2, int y2, TColor32 color);

  TCanvas& Canvas();
  const TFont& Font() { return Canvas().Font; }
  void SetFont(const TFont& font) { Canvas().Font = font; }

  // Every alpha byte becomes 255.
  void ResetAlpha();
  // Moves every pixel by dx + dy * Width() positions in row-major order; with
  // fill, the uncovered rows and columns take fillColor. When |dx| >= Width()
  // or |dy| >= Height() the whole image is uncovered.
  void Roll(int dx, int dy, bool fill, TColor32 fillColor);
  void FlipHorz();
  void FlipVert();
  // Clockwise: source (x, y) goes to (oldHeight - 1 - y, x).
  void Rotate90();
  void Rotate180();
  // Counter-clockwise: source (x, y) goes to (y, oldWidth - 1 - x).
  void Rotate270();

  TColor32 OuterColor() const { return outerColor_; }
  void SetOuterColor(TColor32 c) { outerColor_ = c; }
  TStretchFilter StretchFilter() const { return stretchFilter_; }
  void SetStretchFilter(TStretchFilter f) { stretchFilter_ = f; }
  TDrawMode DrawMode() const { return drawMode_; }
  void SetDrawMode(TDrawMode m) { drawMode_ = m; }
  std::uint8_t MasterAlpha() const { return masterAlpha_; }
  void SetMasterAlpha(std::uint8_t a) { masterAlpha_ = a; }

  PixelSurface Surface() override;

 private:
  void CopySettingsFrom(const TBitmap32& src);

  int width_ = 0;
  int height_ = 0;
  std::vector<TColor32> pixels_;
  TColor32 outerColor_ = 0;
  TStretchFilter stretchFilter_ = TStretchFilter::sfNearest;
  TDrawMode drawMode_ = TDrawMode::dmOpaque;
  std::uint8_t masterAlpha_ = 255;
  std::unique_ptr<TCanvas> canvas_;
};

}  // namespace korvel
