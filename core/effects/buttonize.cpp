#include "core/effects/buttonize.h"

#include <algorithm>
#include <vector>

#include "core/effects/color_adjust.h"
#include "core/platform/raster.h"

namespace korvel {

namespace {

std::uint8_t ClampWide(long long x) { return static_cast<std::uint8_t>(x > 255 ? 255 : x < 0 ? 0 : x); }

class PixelShader {
 public:
  PixelShader(TBitmap& image, long long amount) : image_(image), amount_(amount) {}

  // Out-of-image positions are skipped, so depths too large for the image
  // shade what fits and nothing else.
  void Lighten(int x, int y) { Apply(x, y, true); }
  void Darken(int x, int y) { Apply(x, y, false); }

 private:
  void Apply(int x, int y, bool light) {
    if (x < 0 || y < 0 || x >= image_.Width() || y >= image_.Height()) return;
    std::uint8_t* p = image_.ScanLine(y) + 3 * x;
    for (int c = 0; c < 3; ++c) p[c] = light ? korvel::Lighten(p[c], amount_) : korvel::Darken(p[c], amount_);
  }

  TBitmap& image_;
  long long amount_;
};

// What a ring pixel of the mask asks for.
enum MaskKind : std::uint8_t { kDarken = 1, kLighten = 2, kLeave = 255 };

struct MaskCell {
  std::uint8_t Kind = kLeave;
  std::uint8_t Value = 255;
};

class RingMask {
 public:
  RingMask(int w, int h) : w_(w), h_(h), cells_(static_cast<std::size_t>(w) * h) {}

  // The outline of the ellipse inscribed in (d, d)-(W - d, H - d); pixels on
  // the lower-right side of the line through (0, H) and (W, 0) take the first
  // kind, the others (the line itself included) the second. An empty or
  // inverted rectangle draws nothing.
  void DrawRing(int d, MaskKind lowerRight, MaskKind upperLeft, std::uint8_t value) {
    raster::SpanSet outline, interior;
    const TRect clip{0, 0, w_, h_};
    raster::AddEllipse(outline, interior, TRect{d, d, w_ - d, h_ - d}, clip);
    const long long twoArea = 2LL * w_ * h_;
    for (const raster::Span& s : outline.Spans()) {
      if (s.Y < 0 || s.Y >= h_) continue;
      for (int x = std::max(s.X0, 0); x < std::min(s.X1, w_); ++x) {
        const long long side = (2LL * x + 1) * h_ + (2LL * s.Y + 1) * w_ - twoArea;
        MaskCell& cell = cells_[static_cast<std::size_t>(s.Y) * w_ + x];
        cell.Kind = side > 0 ? lowerRight : upperLeft;
        cell.Value = value;
      }
    }
  }

  // Shades every pixel by its mask entry; pixels no ring covers are left.
  void Shade(TBitmap& image, std::uint8_t depth, int weight) const {
    long long amounts[256];
    for (int v = 0; v < 256; ++v) amounts[v] = static_cast<long long>(static_cast<double>(v) / depth * weight);
    for (int y = 0; y < h_; ++y) {
      const MaskCell* cells = cells_.data() + static_cast<std::size_t>(y) * w_;
      std::uint8_t* p = image.ScanLine(y);
      for (int x = 0; x < w_; ++x, p += 3) {
        const MaskCell cell = cells[x];
        if (cell.Kind == kLighten) {
          for (int c = 0; c < 3; ++c) p[c] = Lighten(p[c], amounts[cell.Value]);
        } else if (cell.Kind == kDarken) {
          for (int c = 0; c < 3; ++c) p[c] = Darken(p[c], amounts[cell.Value]);
        }
      }
    }
  }

 private:
  int w_;
  int h_;
  std::vector<MaskCell> cells_;
};

// Each interior pixel becomes (up + down + left + right) >> 2, in place, row
// by row: up and left are already smoothed when a pixel is reached.
void SmoothInterior(TBitmap& image) {
  const int w = image.Width();
  const int h = image.Height();
  for (int y = 1; y + 1 < h; ++y) {
    const std::uint8_t* up = image.ScanLine(y - 1);
    const std::uint8_t* down = image.ScanLine(y + 1);
    std::uint8_t* row = image.ScanLine(y);
    for (int x = 1; x + 1 < w; ++x) {
      for (int c = 0; c < 3; ++c) {
        const int i = 3 * x + c;
        row[i] = static_cast<std::uint8_t>((up[i] + down[i] + row[i - 3] + row[i + 3]) >> 2);
      }
    }
  }
}

}  // namespace

std::uint8_t Lighten(std::uint8_t v, long long amount) { return ClampWide(v + (255 - v) * amount / 255); }

std::uint8_t Darken(std::uint8_t v, long long amount) { return ClampWide(v - v * amount / 255); }

void ButtonizeRect(TBitmap& image, std::uint8_t depth, int weight) {
  image.SetPixelFormat(TPixelFormat::pf24bit);
  if (depth == 0) return;
  const int w = image.Width();
  const int h = image.Height();
  PixelShader shade(image, weight);
  for (int r = 0; r <= depth; ++r) {
    const int top = r;
    const int bottom = h - 1 - r;
    if (w - 1 - 2 * r >= 0) {
      for (int x = r; x <= w - 1 - r; ++x) {
        shade.Lighten(x, top);
        shade.Darken(x, bottom);
      }
    }
    for (int c = 0; c <= r; ++c) {
      shade.Lighten(c, top);
      shade.Darken(w - 1 - c, top);
      shade.Lighten(c, bottom);
      shade.Darken(w - 1 - c, bottom);
    }
  }
  for (int y = depth + 1; y <= h - depth - 2; ++y) {
    for (int c = 0; c <= depth; ++c) {
      shade.Lighten(c, y);
      shade.Darken(w - 1 - c, y);
    }
  }
}

void ButtonizeOval(TBitmap& image, std::uint8_t depth, int weight, std::string_view rim) {
  image.SetPixelFormat(TPixelFormat::pf24bit);
  const int w = image.Width();
  const int h = image.Height();
  if (w == 0 || h == 0) return;
  RingMask mask(w, h);
  const bool round = rim == "round" || rim == "doubleround";
  for (int d = 0; d < depth; ++d) {
    if (round) {
      mask.DrawRing(d, kDarken, kLighten, static_cast<std::uint8_t>(depth - 1 - d));
    } else if (rim == "rimmed") {
      mask.DrawRing(d, kLighten, kDarken, static_cast<std::uint8_t>(d));
    }
  }
  if (rim == "doubleround") {
    for (int c = depth; c < 2 * depth; ++c) mask.DrawRing(c, kLighten, kDarken, static_cast<std::uint8_t>(c & 0xFF));
  }
  if (depth > 0) mask.Shade(image, depth, weight);
  SmoothInterior(image);
}

}  // namespace korvel
