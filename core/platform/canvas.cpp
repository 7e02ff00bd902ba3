/*
 * Draws on whatever pixel surface the canvas target exposes, in 32-, 24- or 8-bit format, fetching
 * that surface afresh on each call and drawing nothing when it has no bits. Rectangle, Ellipse and
 * Polygon have the raster helpers build outline and interior span sets, clipped to a box a little
 * larger than the surface, and FigurePainter then widens the outline by the pen width and paints
 * the brush before the pen. Paint, StorePixel and InvertPixel are the only write paths. Every
 * colour goes through ColorToRGB and PackRgb, so written pixels carry alpha 0. Text drawing and
 * measuring need the current text renderer.
 */
#include "core/platform/canvas.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "core/platform/bitmap.h"
#include "core/platform/raster.h"
#include "core/platform/text_renderer.h"

namespace korvel {

namespace {

using raster::SpanSet;

// The clip rectangle grown so a thick pen still reaches the edge.
TRect PenClip(const PixelSurface& s, int penWidth) {
  // At least one pixel of margin even for widths of 0 or less, so an outline lying just outside
  // the surface still reaches the edge once it is dilated; Paint clips to the real surface
  // afterwards.
  const int grow = std::max(penWidth, 1);
  return TRect{-grow, -grow, s.Width + grow, s.Height + grow};
}

// Reorders a 0x00BBGGRR value into 0x00RRGGBB with alpha 0; for example RGB(255, 0, 0) = 0x0000FF
// becomes 0x00FF0000.
TColor32 PackRgb(TColor rgb) { return Color32(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), 0); }

// Writes one pixel value given as TColor32; a 32-bit target gets all four bytes.
void StorePixel(const PixelSurface& s, int x, int y, TColor32 v) {
  // Coordinates are not checked here; every caller clips first.
  std::uint8_t* row = s.Row(y);
  switch (s.Format) {
    case TPixelFormat::pf32bit:
      std::memcpy(row + 4 * x, &v, 4);
      break;
    case TPixelFormat::pf24bit:
      // A 24-bit row stores blue, green, red in that byte order.
      row[3 * x] = BlueComponent(v);
      row[3 * x + 1] = GreenComponent(v);
      row[3 * x + 2] = RedComponent(v);
      break;
    case TPixelFormat::pf8bit:
      // An 8-bit target stores the index of the palette entry nearest to the colour.
      row[x] = static_cast<std::uint8_t>(NearestPaletteIndex(s.Palette, s.PaletteSize, v));
      break;
  }
}

void InvertPixel(const PixelSurface& s, int x, int y) {
  std::uint8_t* row = s.Row(y);
  switch (s.Format) {
    case TPixelFormat::pf32bit:
      // Only the low 24 bits flip, so alpha is kept.
      reinterpret_cast<TColor32*>(row)[x] ^= 0x00FFFFFFu;
      break;
    case TPixelFormat::pf24bit:
      row[3 * x] ^= 0xFF;
      row[3 * x + 1] ^= 0xFF;
      row[3 * x + 2] ^= 0xFF;
      break;
    case TPixelFormat::pf8bit:
      // In 8-bit targets the palette index flips, not the colour it names.
      row[x] ^= 0xFF;
      break;
  }
}

enum class Op { Set, Invert };

void Paint(const PixelSurface& s, const SpanSet& set, Op op, TColor color) {
  const TColor32 value = PackRgb(ColorToRGB(color));
  // The palette lookup is done once per call rather than once per pixel.
  const std::uint8_t index8 =
      s.Format == TPixelFormat::pf8bit ? static_cast<std::uint8_t>(NearestPaletteIndex(s.Palette, s.PaletteSize, value)) : 0;
  // Spans are half-open, X0..X1-1, and are clipped here to the row and to the surface height.
  for (const raster::Span& span : set.Spans()) {
    if (span.Y < 0 || span.Y >= s.Height) continue;
    const int x0 = std::max(span.X0, 0);
    const int x1 = std::min(span.X1, s.Width);
    if (x1 <= x0) continue;
    std::uint8_t* row = s.Row(span.Y);
    switch (s.Format) {
      case TPixelFormat::pf32bit: {
        auto* px = reinterpret_cast<TColor32*>(row);
        if (op == Op::Set) {
          // Set writes the packed value, alpha 0 included, straight into 32-bit rows.
          std::fill(px + x0, px + x1, value);
        } else {
          for (int x = x0; x < x1; ++x) px[x] ^= 0x00FFFFFFu;
        }
        break;
      }
      case TPixelFormat::pf24bit:
        for (int x = x0; x < x1; ++x) {
          if (op == Op::Set) {
            StorePixel(s, x, span.Y, value);
          } else {
            row[3 * x] ^= 0xFF;
            row[3 * x + 1] ^= 0xFF;
            row[3 * x + 2] ^= 0xFF;
          }
        }
        break;
      case TPixelFormat::pf8bit:
        for (int x = x0; x < x1; ++x) row[x] = op == Op::Set ? index8 : static_cast<std::uint8_t>(row[x] ^ 0xFF);
        break;
    }
  }
}

}  // namespace

struct FigurePainter {
  // Paints a closed figure: the pen on the outline, the brush on the rest.
  static void Run(TCanvas& c, const SpanSet& outline, const SpanSet& interior) {
    const PixelSurface s = c.Surface();
    if (!s.Bits) return;
    // A clear brush leaves the interior untouched.
    const bool brush = c.Brush.Style() == bsSolid;
    if (c.Pen.Style == psClear) {
      if (!brush) return;
      // With a clear pen the outline pixels take the brush colour too, so the figure keeps its
      // full size.
      SpanSet all = interior;
      all.Add(outline);
      Paint(s, all, Op::Set, c.Brush.Color());
      return;
    }
    const SpanSet pen = outline.Dilated(c.Pen.Width);
    // The pen pixels are taken out of the interior so no pixel is written by both; otherwise an
    // inverting pen would flip the brush colour instead of the pixel that was there before.
    if (brush) Paint(s, interior.Minus(pen), Op::Set, c.Brush.Color());
    Paint(s, pen, c.Pen.Mode == pmNot ? Op::Invert : Op::Set, c.Pen.Color);
  }
};

void TCanvas::LineTo(int x, int y) {
  const PixelSurface s = Surface();
  // Widths of 1 or less take the direct path, whose line pixels are clipped to the surface itself.
  if (Pen.Style != psClear && s.Bits && Pen.Width <= 1) {
    // A one-pixel line visits each pixel once: paint as it goes.
    const TRect clip{0, 0, s.Width, s.Height};
    if (Pen.Mode == pmNot) {
      raster::ForEachLinePixel(penPos_, {x, y}, clip, [&](int px, int py) { InvertPixel(s, px, py); });
    } else {
      const TColor32 value = PackRgb(ColorToRGB(Pen.Color));
      raster::ForEachLinePixel(penPos_, {x, y}, clip, [&](int px, int py) { StorePixel(s, px, py, value); });
    }
  } else if (Pen.Style != psClear && s.Bits) {
    SpanSet line;
    raster::AddLine(line, penPos_, {x, y}, PenClip(s, Pen.Width));
    // Thicker lines are built as spans clipped to the widened box, then dilated by the pen width.
    Paint(s, line.Dilated(Pen.Width), Pen.Mode == pmNot ? Op::Invert : Op::Set, Pen.Color);
  }
  // The pen position moves even when nothing was drawn (clear pen or no bits).
  penPos_ = {x, y};
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  SpanSet outline, interior;
  // OrderedRect makes the corner order irrelevant.
  raster::AddRectangle(outline, interior, OrderedRect(x1, y1, x2, y2), PenClip(Surface(), Pen.Width));
  FigurePainter::Run(*this, outline, interior);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  SpanSet outline, interior;
  raster::AddEllipse(outline, interior, OrderedRect(x1, y1, x2, y2), PenClip(Surface(), Pen.Width));
  FigurePainter::Run(*this, outline, interior);
}

void TCanvas::Polygon(std::span<const TPoint> points) {
  SpanSet outline, area;
  raster::AddPolygon(outline, area, points, PenClip(Surface(), Pen.Width));
  // The brush gets the area without the outline pixels, which FigurePainter leaves to the pen.
  FigurePainter::Run(*this, outline, area.Minus(outline));
}

void TCanvas::FillRect(const TRect& r) {
  const PixelSurface s = Surface();
  if (!s.Bits) return;
  // The rectangle is clipped directly to the surface; an empty or fully outside rectangle gives no
  // spans and paints nothing.
  const TRect box = OrderedRect(r.Left, r.Top, r.Right, r.Bottom);
  SpanSet area;
  const int y0 = std::max(box.Top, 0), y1 = std::min(box.Bottom, s.Height);
  const int x0 = std::max(box.Left, 0), x1 = std::min(box.Right, s.Width);
  for (int y = y0; y < y1; ++y) area.Add(y, x0, x1);
  Paint(s, area, Op::Set, Brush.Color());
}

TColor TCanvas::Pixel(int x, int y) const {
  const PixelSurface s = Surface();
  // WinColor drops alpha and turns 0xAARRGGBB back into 0x00BBGGRR.
  if (!s.Bits || x < 0 || y < 0 || x >= s.Width || y >= s.Height) return -1;
  return WinColor(LoadSurfacePixel(s, x, y));
}

void TCanvas::SetPixel(int x, int y, TColor c) {
  const PixelSurface s = Surface();
  if (!s.Bits || x < 0 || y < 0 || x >= s.Width || y >= s.Height) return;
  StorePixel(s, x, y, PackRgb(ColorToRGB(c)));
}

void TCanvas::CopyRect(const TRect& dest, TCanvas& src, const TRect& srcRect) {
  const PixelSurface d = Surface();
  const PixelSurface s = src.Surface();
  // Extents are taken as long long so that abs() and the products in axis cannot overflow int.
  const long long dw = dest.Width(), dh = dest.Height();
  const long long sw = srcRect.Width(), sh = srcRect.Height();
  if (!d.Bits || !s.Bits || dw == 0 || dh == 0 || sw == 0 || sh == 0) return;
  // Any other format pair has its alpha byte cleared before the store.
  const bool keepAlpha = d.Format == TPixelFormat::pf32bit && s.Format == TPixelFormat::pf32bit;
  // Destination pixel -> source pixel, nearest neighbour; a negative extent
  // on one side only mirrors.
  struct Pair { int d; int s; };
  // Maps each destination index on one axis to a source index. A positive extent runs from the
  // start upwards; a negative one runs from start-1 downwards, which is how the mirroring arises.
  auto axis = [](long long dStart, long long dn, long long sStart, long long sn, int dLimit, int sLimit) {
    std::vector<Pair> out;
    const long long adn = std::abs(dn), asn = std::abs(sn);
    const long long dFirst = dn > 0 ? dStart : dStart - 1, dStep = dn > 0 ? 1 : -1;
    const long long sFirst = sn > 0 ? sStart : sStart - 1, sStep = sn > 0 ? 1 : -1;
    // Only the steps that land inside the destination.
    long long i0 = dStep > 0 ? -dFirst : dFirst - (dLimit - 1);
    long long i1 = dStep > 0 ? (dLimit - 1) - dFirst : dFirst;
    i0 = std::max(i0, 0LL);
    i1 = std::min(i1, adn - 1);
    for (long long i = i0; i <= i1; ++i) {
      // Samples the source at the centre of destination step i; with 4 destination and 2 source
      // pixels, i = 0..3 gives k = 0, 0, 1, 1.
      const long long k = ((2 * i + 1) * asn) / (2 * adn);
      const long long sv = sFirst + k * sStep;
      // Pairs whose source falls outside the source surface are dropped, which leaves those
      // destination pixels unchanged.
      if (sv >= 0 && sv < sLimit) out.push_back({static_cast<int>(dFirst + i * dStep), static_cast<int>(sv)});
    }
    return out;
  };
  const std::vector<Pair> cols = axis(dest.Left, dw, srcRect.Left, sw, d.Width, s.Width);
  const std::vector<Pair> rows = axis(dest.Top, dh, srcRect.Top, sh, d.Height, s.Height);
  // Read everything first, so a copy within one canvas sees the old pixels.
  std::vector<TColor32> buffer;
  buffer.reserve(cols.size() * rows.size());
  for (const Pair& r : rows)
    for (const Pair& c : cols) buffer.push_back(LoadSurfacePixel(s, c.s, r.s));
  std::size_t k = 0;
  for (const Pair& r : rows)
    for (const Pair& c : cols) {
      const TColor32 v = buffer[k++];
      StorePixel(d, c.d, r.d, keepAlpha ? v : (v & 0x00FFFFFFu));
    }
}

void TCanvas::Draw(int x, int y, TBitmap& src) {
  // A 1:1 copy of the whole bitmap, so no stretching occurs.
  CopyRect(TRect{x, y, x + src.Width(), y + src.Height()}, src.Canvas(), TRect{0, 0, src.Width(), src.Height()});
}

void TCanvas::DrawTransparent(int x, int y, TBitmap& src, TColor transparent) {
  const PixelSurface d = Surface();
  const PixelSurface s = src.Surface();
  if (!d.Bits || !s.Bits) return;
  // Only red, green and blue are compared; the source alpha never affects the test.
  const TColor32 key = PackRgb(ColorToRGB(transparent));
  const bool keepAlpha = d.Format == TPixelFormat::pf32bit && s.Format == TPixelFormat::pf32bit;
  // Clips the source range so x + i and y + j stay on the destination; for example x = -5 starts
  // at source column 5.
  const int y0 = std::max(0, -y), y1 = std::min(s.Height, d.Height - y);
  const int x0 = std::max(0, -x), x1 = std::min(s.Width, d.Width - x);
  for (int j = y0; j < y1; ++j) {
    for (int i = x0; i < x1; ++i) {
      const TColor32 v = LoadSurfacePixel(s, i, j);
      if ((v & 0x00FFFFFFu) == key) continue;
      StorePixel(d, x + i, y + j, keepAlpha ? v : (v & 0x00FFFFFFu));
    }
  }
}

void TCanvas::TextOut(int x, int y, std::string_view utf8) {
  TextRenderer* renderer = CurrentTextRenderer();
  // The renderer is checked before the surface, so even empty text throws when none is installed.
  if (!renderer) throw std::runtime_error("Text cannot be drawn: no font renderer is available");
  const PixelSurface s = Surface();
  if (!s.Bits || utf8.empty()) return;
  const TextCoverage cov = renderer->Render(Font, utf8);
  // A coverage buffer too short for Width x Height draws nothing.
  if (cov.Alpha.size() < static_cast<std::size_t>(cov.Width) * std::max(cov.Height, 0)) return;
  const TColor32 ink = PackRgb(ColorToRGB(Font.Color));
  // The clip bounds are computed in long long so that -x and s.Height - y cannot overflow.
  const long long j0 = std::max(0LL, -static_cast<long long>(y));
  const long long j1 = std::min<long long>(cov.Height, static_cast<long long>(s.Height) - y);
  const long long i0 = std::max(0LL, -static_cast<long long>(x));
  const long long i1 = std::min<long long>(cov.Width, static_cast<long long>(s.Width) - x);
  for (long long j = j0; j < j1; ++j) {
    for (long long i = i0; i < i1; ++i) {
      const unsigned a = cov.Alpha[static_cast<std::size_t>(j * cov.Width + i)];
      if (a == 0) continue;
      const int px = static_cast<int>(x + i), py = static_cast<int>(y + j);
      const TColor32 under = LoadSurfacePixel(s, px, py);
      TColor32 out = 0;
      for (int shift = 0; shift < 24; shift += 8) {
        const unsigned c = (ink >> shift) & 0xFF, p = (under >> shift) & 0xFF;
        // Rounded blend of ink over the existing pixel per channel; for ink 255 over 0 at a = 128
        // this gives (32640 + 127) / 255 = 128.
        out |= ((c * a + p * (255 - a) + 127) / 255) << shift;
      }
      StorePixel(s, px, py, out);  // alpha 0, as every canvas write
    }
  }
}

TPoint TCanvas::TextExtent(std::string_view utf8) {
  TextRenderer* renderer = CurrentTextRenderer();
  if (!renderer) throw std::runtime_error("Text cannot be measured: no font renderer is available");
  // The extent comes from rendering the whole text and taking the coverage size.
  const TextCoverage cov = renderer->Render(Font, utf8);
  return {cov.Width, cov.Height};
}

}  // namespace korvel
