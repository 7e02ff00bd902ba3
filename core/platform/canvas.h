#pragma once
// The drawing canvas of a bitmap, with the conventions of the classic desktop
// graphics interface:
//  - a line excludes its end pixel; a line from a point to itself draws nothing;
//  - rectangles and ellipses span x1..x2-1 and y1..y2-1, whichever corner
//    comes first;
//  - the pen outlines, the brush fills the interior (not at all when clear);
//    with a clear pen the brush covers the whole figure;
//  - in invert mode (pmNot) red, green and blue flip and alpha stays, and every
//    pixel of a figure flips exactly once, so drawing it twice restores it;
//  - pixels written with a colour get alpha 0 in a 32-bit target;
//  - everything is clipped at the edge of the target.
// Colours are Windows colour values (0x00BBGGRR or a system colour).
#include <span>
#include <string_view>

#include "core/platform/font.h"
#include "core/platform/geometry.h"
#include "core/platform/surface.h"

namespace korvel {

class TBitmap;

enum TPenMode { pmCopy, pmNot };
enum TPenStyle { psSolid, psClear };
enum TBrushStyle { bsSolid, bsClear };

struct TPen {
  TColor Color = clBlack;
  int Width = 1;  // values below 1 draw as 1
  TPenMode Mode = pmCopy;
  TPenStyle Style = psSolid;
};

class TBrush {
 public:
  TColor Color() const { return color_; }
  // Setting a colour makes a clear brush solid.
  void SetColor(TColor c) {
    color_ = c;
    style_ = bsSolid;
  }
  TBrushStyle Style() const { return style_; }
  void SetStyle(TBrushStyle s) { style_ = s; }

 private:
  TColor color_ = clWhite;
  TBrushStyle style_ = bsSolid;
};

class TCanvas {
 public:
  explicit TCanvas(CanvasTarget& target) : target_(target) {}
  TCanvas(const TCanvas&) = delete;
  TCanvas& operator=(const TCanvas&) = delete;

  TPen Pen;
  TBrush Brush;
  TFont Font;

  TPoint PenPos() const { return penPos_; }
  void MoveTo(int x, int y) { penPos_ = {x, y}; }
  void LineTo(int x, int y);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& r) { Rectangle(r.Left, r.Top, r.Right, r.Bottom); }
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& r) { Ellipse(r.Left, r.Top, r.Right, r.Bottom); }
  void Polygon(std::span<const TPoint> points);
  // Fills the rectangle with the brush (any corner order); no outline.
  void FillRect(const TRect& r);

  // Pixel as a Windows colour; outside the target: -1.
  TColor Pixel(int x, int y) const;
  // Sets one pixel to the colour (alpha 0 in a 32-bit target); outside: nothing.
  void SetPixel(int x, int y, TColor c);

  // Copies src's rectangle into dest here, stretched by nearest neighbour when
  // the sizes differ. A 32-bit source into a 32-bit target keeps all four
  // bytes; otherwise a 32-bit target receives alpha 0.
  void CopyRect(const TRect& dest, TCanvas& src, const TRect& srcRect);
  // The whole bitmap with its top-left corner at (x, y).
  void Draw(int x, int y, TBitmap& src);
  // As Draw, but pixels of src equal to the transparent colour are skipped.
  void DrawTransparent(int x, int y, TBitmap& src, TColor transparent);

  // One line of text in Font, its cell's top-left corner at (x, y), background
  // transparent. Needs an installed text renderer.
  void TextOut(int x, int y, std::string_view utf8);
  TPoint TextExtent(std::string_view utf8);

  PixelSurface Surface() const { return target_.Surface(); }

 private:
  CanvasTarget& target_;
  TPoint penPos_;
};

}  // namespace korvel
