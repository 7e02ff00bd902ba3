/*
 * Checks the canvas's drawing rules by drawing onto small white 32-bit bitmaps and comparing the
 * sets of pixels that hold one exact colour. The helpers build a white image, draw a figure with a
 * red pen and a blue brush, and collect the coordinates holding a given value. The tests then
 * count those sets, mirror them or compare them with each other. Colours are set as 0x00BBGGRR
 * TColor values and read back as 0xAARRGGBB with alpha 0, so kRed comes out as kRed32. The text
 * test installs a global renderer and clears it again before it returns.
 */
#include "core/platform/canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <set>
#include <vector>

#include "core/platform/bitmap.h"
#include "core/platform/bitmap32.h"
#include "core/platform/text_renderer.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::NoiseImage;
using test::SamePixels;

// Opaque white. Drawing in copy mode writes alpha 0, so no drawn pixel can match the background.
constexpr TColor32 kWhite = 0xFFFFFFFFu;
// TColor order is 0x00BBGGRR, so 0x0000FF is red and 0xFF0000 is blue.
constexpr TColor kRed = 0x0000FF;
constexpr TColor kBlue = 0xFF0000;
constexpr TColor32 kRed32 = 0x00FF0000u;   // as written by the canvas: alpha 0
constexpr TColor32 kBlue32 = 0x000000FFu;

using PixelSet = std::set<std::pair<int, int>>;

// Returns every (x, y) whose pixel equals value exactly, alpha byte included.
PixelSet PixelsOf(const TBitmap32& b, TColor32 value) {
  PixelSet s;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Pixel(x, y) == value) s.insert({x, y});
  return s;
}

TBitmap32 White(int w, int h) {
  TBitmap32 b(w, h);
  b.Clear(kWhite);
  return b;
}

// Draws one red line from a to b and returns its pixels. It also expects the pen position to end
// at b.
PixelSet DrawLine(int w, int h, TPoint a, TPoint b) {
  TBitmap32 img = White(w, h);
  img.Canvas().Pen.Color = kRed;
  img.Canvas().MoveTo(a.X, a.Y);
  img.Canvas().LineTo(b.X, b.Y);
  EXPECT_EQ(img.Canvas().PenPos(), b);
  return PixelsOf(img, kRed32);
}

TEST(Canvas, LineCoversStartButNotEndAndOnePixelPerStep) {
  const std::vector<std::pair<TPoint, TPoint>> lines = {
      {{2, 2}, {12, 2}}, {{12, 2}, {2, 2}},  {{5, 1}, {5, 15}}, {{1, 1}, {9, 9}},
      {{3, 14}, {7, 0}}, {{0, 0}, {15, 4}},  {{15, 15}, {0, 9}}, {{4, 4}, {5, 5}}};
  for (const auto& [a, b] : lines) {
    const PixelSet px = DrawLine(16, 16, a, b);
    // There is one pixel per step along the longer axis. For example, {2,2}->{12,2} has 10 steps
    // and lights x = 2..11, and {4,4}->{5,5} lights only (4,4).
    const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
    EXPECT_EQ(static_cast<int>(px.size()), steps);
    EXPECT_TRUE(px.count({a.X, a.Y}));
    EXPECT_FALSE(px.count({b.X, b.Y}));
  }
  // A zero-length line draws nothing, not even its start pixel.
  EXPECT_TRUE(DrawLine(8, 8, {3, 3}, {3, 3}).empty());
}

TEST(Canvas, LineTurnedHalfATurnCoversTheTurnedPixels) {
  // Mirror-pen lines: (x, y) -> (K - x, K - y) maps the set exactly.
  const int K = 20;
  // With K = 20 on a 21-pixel image, every turned coordinate K - x stays inside 0..20.
  for (auto [a, b] : std::vector<std::pair<TPoint, TPoint>>{{{1, 1}, {9, 4}}, {{2, 3}, {5, 15}}, {{3, 7}, {17, 8}}}) {
    const PixelSet direct = DrawLine(21, 21, a, b);
    const PixelSet turned = DrawLine(21, 21, {K - a.X, K - a.Y}, {K - b.X, K - b.Y});
    PixelSet expected;
    for (auto [x, y] : direct) expected.insert({K - x, K - y});
    EXPECT_EQ(turned, expected);
  }
}

TEST(Canvas, RectangleSpansExclusiveEdgesWhicheverCornerComesFirst) {
  // The same box is given in all four corner orders, and each order must give the same outline.
  const int corners[4][4] = {{2, 3, 7, 9}, {7, 9, 2, 3}, {7, 3, 2, 9}, {2, 9, 7, 3}};
  PixelSet first;
  for (const auto& c : corners) {
    TBitmap32 img = White(12, 12);
    img.Canvas().Pen.Color = kRed;
    img.Canvas().Brush.SetColor(kBlue);
    img.Canvas().Rectangle(c[0], c[1], c[2], c[3]);
    const PixelSet outline = PixelsOf(img, kRed32);
    const PixelSet inside = PixelsOf(img, kBlue32);
    EXPECT_EQ(outline.size(), 2u * 5 + 2u * 4);  // columns 2..6, rows 3..8
    // The fill covers only the inside: columns 3..5 by rows 4..7.
    EXPECT_EQ(inside.size(), 3u * 4);
    // (6, 8) is the last covered corner, while (7, 9), the given far corner, stays white.
    EXPECT_TRUE(outline.count({6, 8}));
    EXPECT_FALSE(outline.count({7, 9}));
    // The first corner order sets the reference outline that the other three must match.
    if (first.empty()) first = outline;
    EXPECT_EQ(outline, first);
  }
}

TEST(Canvas, CopyModeWritesAlphaZero) {
  TBitmap32 img = White(4, 4);
  img.Canvas().Pen.Color = 0x00123456;
  img.Canvas().MoveTo(0, 0);
  img.Canvas().LineTo(4, 0);
  // Pen 0x00123456 is B 0x12, G 0x34, R 0x56, so it is stored as 0x00563412. LineTo(4, 0) stops
  // before x = 4, which makes x = 3 the last pixel drawn.
  EXPECT_EQ(img.Pixel(3, 0), 0x00563412u);
  // clWindowText resolves to black, so with alpha 0 the pixel becomes 0.
  img.Canvas().SetPixel(1, 1, clWindowText);
  EXPECT_EQ(img.Pixel(1, 1), 0u);
  // Reading back through the canvas gives the TColor form, and a point outside the image gives -1.
  EXPECT_EQ(img.Canvas().Pixel(0, 0), 0x00123456);
  EXPECT_EQ(img.Canvas().Pixel(4, 0), -1);
}

// Every figure drawn in invert mode flips each of its pixels exactly once.
TEST(Canvas, InvertModeTwiceRestoresEveryPixelAndKeepsAlpha) {
  // The figures run partly or wholly past the 20 x 20 edges and include wide pens, so clipping and
  // pen width both meet the once-only rule.
  const std::vector<std::function<void(TCanvas&)>> figures = {
      [](TCanvas& c) { c.MoveTo(-3, 2); c.LineTo(25, 17); },
      [](TCanvas& c) { c.Rectangle(15, 12, 2, 3); },
      [](TCanvas& c) { c.Ellipse(-4, 3, 17, 30); },
      [](TCanvas& c) { c.Ellipse(1, 1, 20, 4); },
      [](TCanvas& c) { const TPoint p[] = {{0, 0}, {5, 0}, {19, 19}, {14, 19}}; c.Polygon(p); },
      [](TCanvas& c) { c.Pen.Width = 4; c.MoveTo(1, 18); c.LineTo(18, 2); },
      [](TCanvas& c) { c.Pen.Width = 3; c.Ellipse(2, 2, 17, 13); },
  };
  for (std::size_t i = 0; i < figures.size(); ++i) {
    // Each figure gets its own noise seed, and the alpha bytes are random too, so a flip that
    // touched alpha would show.
    const TBitmap32 original = NoiseImage(20, 20, static_cast<std::uint32_t>(i));
    TBitmap32 img = original;
    TCanvas& c = img.Canvas();
    c.Pen.Mode = pmNot;
    // A clear brush leaves the inside of closed figures alone, so only the outlines are inverted.
    c.Brush.SetStyle(bsClear);
    figures[i](c);
    int changed = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x) {
        const TColor32 before = original.Pixel(x, y), after = img.Pixel(x, y);
        if (before != after) {
          ++changed;
          // Only the colour bits flip; the alpha byte of each pixel stays as it was.
          EXPECT_EQ(after, before ^ 0x00FFFFFFu) << "figure " << i;
        }
      }
    // Guards against a figure clipped away entirely, which would pass the restore check trivially.
    EXPECT_GT(changed, 0) << "figure " << i;
    // Each pass flips each pixel once, so a second pass must bring back the original image.
    figures[i](c);
    EXPECT_TRUE(SamePixels(img, original)) << "figure " << i;
  }
}

TEST(Canvas, DrawingIsClippedAtTheEdgesEvenForFarPoints) {
  // The part of an ellipse inside a small image equals the same part of the
  // ellipse drawn whole on a larger image.
  TBitmap32 small = White(20, 20), large = White(40, 40);
  for (TBitmap32* img : {&small, &large}) {
    img->Canvas().Pen.Color = kRed;
    img->Canvas().Brush.SetColor(kBlue);
  }
  small.Canvas().Ellipse(-6, -4, 15, 27);
  // The large image holds the same ellipse shifted 10 pixels right and down and lying wholly
  // inside, so small (x, y) must match large (x + 10, y + 10).
  large.Canvas().Ellipse(4, 6, 25, 37);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) ASSERT_EQ(small.Pixel(x, y), large.Pixel(x + 10, y + 10)) << x << "," << y;

  TBitmap32 img = White(8, 8);
  TCanvas& c = img.Canvas();
  c.Pen.Color = kRed;
  // These coordinates at the limits of int must be clipped without overflow, and the 8 x 8 image
  // must still be reached.
  c.MoveTo(INT_MIN, INT_MIN);
  c.LineTo(INT_MAX, INT_MAX);
  c.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  c.Ellipse(INT_MIN, -5, INT_MAX, 12);
  c.Pen.Width = 50;
  c.MoveTo(-100, 4);
  c.LineTo(200, 4);
  const TPoint far[] = {{INT_MIN / 2, 0}, {INT_MAX / 2, 3}, {0, INT_MAX / 2}};
  c.Polygon(far);
  // At least one of these figures must leave red in the image.
  EXPECT_GT(test::CountPixels(img, kRed32), 0);
}

struct EllipseFigure {
  PixelSet outline, interior;
};

// Draws a w x h ellipse inside a two-pixel white margin, so its box spans x 2..w+1 and y 2..h+1.
// It returns the red outline and the blue fill separately.
EllipseFigure DrawEllipse(int w, int h) {
  TBitmap32 img = White(w + 4, h + 4);
  img.Canvas().Pen.Color = kRed;
  img.Canvas().Brush.SetColor(kBlue);
  img.Canvas().Ellipse(2, 2, 2 + w, 2 + h);
  return {PixelsOf(img, kRed32), PixelsOf(img, kBlue32)};
}

TEST(Canvas, EllipseIsSymmetricThinConnectedAndFilledInside) {
  // Covers every size from 1 x 1 to 24 x 24, including boxes one pixel wide or tall.
  for (int w = 1; w <= 24; ++w) {
    for (int h = 1; h <= 24; ++h) {
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      const auto [outline, interior] = DrawEllipse(w, h);
      PixelSet figure = outline;
      figure.insert(interior.begin(), interior.end());
      // Inside the box, touching all four sides, symmetric about both axes.
      int minX = 99, maxX = -1, minY = 99, maxY = -1;
      for (auto [x, y] : outline) {
        minX = std::min(minX, x), maxX = std::max(maxX, x), minY = std::min(minY, y), maxY = std::max(maxY, y);
        // Mirrors x about the box centre. With w = 5, x = 2 maps to 6 and x = 3 to 5.
        ASSERT_TRUE(outline.count({2 + w - 1 - (x - 2), y}));
        ASSERT_TRUE(outline.count({x, 2 + h - 1 - (y - 2)}));
      }
      ASSERT_EQ(minX, 2);
      ASSERT_EQ(maxX, 2 + w - 1);
      ASSERT_EQ(minY, 2);
      ASSERT_EQ(maxY, 2 + h - 1);
      // One pixel thick: every outline pixel borders the outside; the
      // interior is surrounded by the figure.
      auto inFigure = [&](int x, int y) { return figure.count({x, y}) > 0; };
      for (auto [x, y] : outline)
        ASSERT_TRUE(!inFigure(x - 1, y) || !inFigure(x + 1, y) || !inFigure(x, y - 1) || !inFigure(x, y + 1));
      for (auto [x, y] : interior)
        ASSERT_TRUE(inFigure(x - 1, y) && inFigure(x + 1, y) && inFigure(x, y - 1) && inFigure(x, y + 1));
      // 8-connected: a flood over outline pixels reaches all of them.
      PixelSet seen{*outline.begin()};
      std::vector<std::pair<int, int>> todo{*outline.begin()};
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx)
            if (outline.count({x + dx, y + dy}) && seen.insert({x + dx, y + dy}).second) todo.push_back({x + dx, y + dy});
      }
      // If every outline pixel is reached from the first one, the outline is a single 8-connected
      // piece.
      ASSERT_EQ(seen.size(), outline.size());
      // Each row of the figure is one run: the fill lies between the outline runs.
      for (int y = 2; y < 2 + h; ++y) {
        int first = -1, last = -1, count = 0;
        for (int x = 0; x < w + 4; ++x)
          if (inFigure(x, y)) {
            if (first < 0) first = x;
            last = x;
            ++count;
          }
        // A gap inside a row would make count smaller than the span from first to last.
        ASSERT_EQ(count, last - first + 1);
      }
    }
  }
}

TEST(Canvas, ClearBrushEllipseHasTheSameOutlineAndNoFill) {
  TBitmap32 img = White(30, 20);
  img.Canvas().Pen.Color = kRed;
  img.Canvas().Brush.SetStyle(bsClear);
  img.Canvas().Ellipse(2, 2, 24, 15);
  // Compares with the outline DrawEllipse gives for the same 22 x 13 box with a solid brush. Its
  // two-pixel margin puts that box at the same coordinates.
  EXPECT_EQ(PixelsOf(img, kRed32), DrawEllipse(22, 13).outline.empty() ? PixelSet{} : [] {
    PixelSet s;
    for (auto [x, y] : DrawEllipse(22, 13).outline) s.insert({x, y});
    return s;
  }());
  // (13, 8) lies inside the ellipse and must stay white.
  EXPECT_EQ(img.Pixel(13, 8), kWhite);
}

TEST(Canvas, ClearPenFillsTheWholeFigureWithTheBrush) {
  TBitmap32 img = White(12, 12);
  TCanvas& c = img.Canvas();
  c.Pen.Style = psClear;
  c.Brush.SetColor(kBlue);
  c.Rectangle(0, 0, 10, 10);
  // With no pen, the brush also covers where the outline would be: all 10 x 10 pixels of the box.
  EXPECT_EQ(test::CountPixels(img, kBlue32), 100);
  TBitmap32 round = White(12, 12);
  round.Canvas().Pen.Style = psClear;
  round.Canvas().Brush.SetColor(kBlue);
  round.Canvas().Ellipse(0, 0, 10, 10);
  const auto figure = DrawEllipse(10, 10);
  // The pen-less ellipse fills exactly as many pixels as the outline plus the fill of the penned
  // one.
  EXPECT_EQ(test::CountPixels(round, kBlue32), static_cast<int>(figure.outline.size() + figure.interior.size()));
}

TEST(Canvas, PolygonFillsBetweenItsEdges) {
  // A band from top left to bottom right, as the slash brushes use.
  TBitmap32 img = White(20, 20);
  TCanvas& c = img.Canvas();
  c.Pen.Style = psClear;
  c.Brush.SetColor(kBlue);
  const TPoint band[] = {{0, 0}, {5, 0}, {19, 19}, {14, 19}};
  c.Polygon(band);
  for (int y = 0; y < 20; ++y) {
    int count = 0;
    for (int x = 0; x < 20; ++x) count += img.Pixel(x, y) == kBlue32;
    EXPECT_GE(count, 5) << y;
    EXPECT_LE(count, 7) << y;
  }
  // Both end corners of the band are filled, and the opposite corners stay white.
  EXPECT_EQ(img.Pixel(0, 0), kBlue32);
  EXPECT_EQ(img.Pixel(19, 19), kBlue32);
  EXPECT_EQ(img.Pixel(19, 0), kWhite);
  EXPECT_EQ(img.Pixel(0, 19), kWhite);
}

// Setting a colour switches a clear brush back to solid.
TEST(Canvas, BrushColourMakesAClearBrushSolid) {
  TBrush b;
  b.SetStyle(bsClear);
  b.SetColor(kRed);
  EXPECT_EQ(b.Style(), bsSolid);
}

TEST(Canvas, CopyRectConvertsFormatsStretchesAndStaysInside) {
  TBitmap32 doc(4, 4);
  doc.Clear(0x80102030u);
  TBitmap u(TPixelFormat::pf24bit);
  u.SetSize(3, 3);
  u.Canvas().CopyRect({0, 0, 3, 3}, doc.Canvas(), {-1, -1, 2, 2});  // part outside the source stays 0
  EXPECT_EQ(u.Pixel32(0, 0), 0u);
  // Target (1, 1) takes source (0, 0). The 24-bit target keeps no 0x80 alpha and reads back with
  // alpha 0.
  EXPECT_EQ(u.Pixel32(1, 1), 0x00102030u);

  TBitmap32 other(4, 4);
  other.Clear(0);
  other.Canvas().CopyRect({0, 0, 4, 4}, doc.Canvas(), {0, 0, 4, 4});  // 32 -> 32 keeps alpha
  EXPECT_EQ(other.Pixel(3, 3), 0x80102030u);
  other.Canvas().CopyRect({-2, -2, 2, 2}, u.Canvas(), {0, 0, 3, 3});  // 24 -> 32: alpha 0
  EXPECT_EQ(other.Pixel(1, 1), 0x00102030u);

  TBitmap32 strip(4, 1), wide(8, 1);
  // The strip holds the values 0, 1, 2, 3, so each target pixel shows which source pixel it came
  // from.
  for (int x = 0; x < 4; ++x) strip.SetPixel(x, 0, static_cast<TColor32>(x));
  wide.Canvas().CopyRect({0, 0, 8, 1}, strip.Canvas(), {0, 0, 4, 1});
  // The width is doubled, so each source pixel fills two target pixels. Target 0 and 1 both take
  // source 0, and target 7 takes source 3.
  EXPECT_EQ(wide.Pixel(0, 0), 0u);
  EXPECT_EQ(wide.Pixel(1, 0), 0u);
  EXPECT_EQ(wide.Pixel(7, 0), 3u);
  wide.Canvas().CopyRect({0, 0, 4, 1}, strip.Canvas(), {4, 0, 0, 1});  // mirrored
  // A left of 4 and a right of 0 reverse the source, so target 0 takes source 3 and target 3 takes
  // source 0.
  EXPECT_EQ(wide.Pixel(0, 0), 3u);
  EXPECT_EQ(wide.Pixel(3, 0), 0u);
}

TEST(Canvas, DrawTransparentSkipsTheKeyColour) {
  TBitmap32 doc(3, 1);
  doc.Clear(0xFF111111u);
  TBitmap stamp(TPixelFormat::pf24bit);
  stamp.SetSize(3, 1);
  std::uint8_t* row = stamp.ScanLine(0);
  std::fill(row, row + 9, 0xFF);
  row[3] = 0x10;  // middle pixel: blue 0x10, green and red 0xFF
  // Drawn at x = -1, stamp pixel 0 is clipped and the middle pixel lands on x = 0. The last pixel
  // is white, matches the key and is skipped, so x = 1 is left unchanged.
  doc.Canvas().DrawTransparent(-1, 0, stamp, clWhite);
  // The written pixel gets alpha 0 and ARGB order: red FF, green FF, blue 10.
  EXPECT_EQ(doc.Pixel(0, 0), 0x00FFFF10u);
  EXPECT_EQ(doc.Pixel(1, 0), 0xFF111111u);
}

// A renderer with fixed coverage, so blend results can be worked out by hand.
class BlockRenderer : public TextRenderer {
 public:
  // Each character is a 2 x 3 cell: full coverage left column, half right.
  TextCoverage Render(const TFont&, std::string_view text) override {
    TextCoverage c;
    c.Width = static_cast<int>(text.size()) * 2;
    c.Height = 3;
    // Alpha is row-major with Width = 2 per character, and each row repeats 255, 128 for every
    // character.
    for (int y = 0; y < 3; ++y)
      for (std::size_t i = 0; i < text.size(); ++i) {
        c.Alpha.push_back(255);
        c.Alpha.push_back(128);
      }
    return c;
  }
};

TEST(Canvas, TextBlendsCoverageInTheFontColourAndClips) {
  BlockRenderer renderer;
  // Installs the renderer globally. It is cleared at the end so later code starts with none.
  SetTextRenderer(&renderer);
  TBitmap32 img = White(5, 4);
  TFont font;
  font.Color = kRed;
  img.SetFont(font);
  img.Canvas().TextOut(2, 2, "abc");  // runs past the right and bottom edges
  // Full coverage gives pure red with alpha 0.
  EXPECT_EQ(img.Pixel(2, 2), 0x00FF0000u);
  // Coverage of 128 over white leaves green and blue at 255 - 128 = 127, which is 0x7F.
  EXPECT_EQ(img.Pixel(3, 3), 0x00FF7F7Fu);
  EXPECT_EQ(img.Pixel(1, 2), kWhite);
  // The extent is 2 per character wide and 3 high, whatever clipping did to the drawn text.
  EXPECT_EQ(img.Canvas().TextExtent("ab"), (TPoint{4, 3}));
  SetTextRenderer(nullptr);
  // With no renderer installed, text output throws.
  EXPECT_THROW(img.Canvas().TextOut(0, 0, "x"), std::runtime_error);
}

}  // namespace
}  // namespace korvel
