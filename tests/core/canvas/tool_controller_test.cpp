// Strokes of the drag and freehand tools through the controller.
#include "core/canvas/tool_controller.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "core/canvas/image_rect.h"
#include "core/paint/gradient.h"
#include "tests/core/canvas/tool_test_support.h"
#include "tests/support/image_util.h"

namespace korvel {
namespace {

using test::kLeft;
using test::kMiddle;
using test::kRight;
using test::NoiseImage;
using test::SamePixels;
using test::ToolTest;

// Tools that draw from the press point to the last move point. CopyArea is included to show that a
// click copies nothing.
const std::vector<ToolCode> kShapeTools = {
    ToolCode::CopyArea,          ToolCode::Line,           ToolCode::Rectangle,
    ToolCode::Ellipse,           ToolCode::DiagonalGradient, ToolCode::EllipseGradient,
    ToolCode::RectangleGradient, ToolCode::VerticalGradient, ToolCode::HorizontalGradient};

// The shape tools whose final result DrawFinal rebuilds; Line and CopyArea have their own tests.
const std::vector<ToolCode> kFigureTools = {
    ToolCode::Rectangle,         ToolCode::Ellipse,          ToolCode::DiagonalGradient,
    ToolCode::EllipseGradient,   ToolCode::RectangleGradient, ToolCode::VerticalGradient,
    ToolCode::HorizontalGradient};

// What the release should leave: the final figure from p to q drawn straight
// onto the image, in the stroke colours.
void DrawFinal(TBitmap32& image, ToolCode tool, TPoint p, TPoint q, TColor32 draw, TColor32 second, bool fill) {
  TCanvas& canvas = image.Canvas();
  canvas.Pen = TPen{};
  canvas.Pen.Color = WinColor(draw);
  canvas.Brush.SetColor(WinColor(second));
  // Rectangles and gradients use the ordered, image-clamped rectangle. The line and the ellipse
  // use the raw points.
  TRect r{p.X, p.Y, q.X, q.Y};
  NormalizeToImage(r, image.Width(), image.Height());
  switch (tool) {
    case ToolCode::Line:
      canvas.MoveTo(p.X, p.Y);
      canvas.LineTo(q.X, q.Y);
      break;
    case ToolCode::Rectangle:
      if (fill) {
        // A filled rectangle takes the second colour; a framed one takes the draw colour.
        image.FillRect(r.Left, r.Top, r.Right, r.Bottom, second);
      } else {
        image.FrameRect(r.Left, r.Top, r.Right, r.Bottom, draw);
      }
      break;
    case ToolCode::Ellipse:
      canvas.Brush.SetStyle(fill ? bsSolid : bsClear);
      canvas.Ellipse(p.X, p.Y, q.X, q.Y);
      break;
    default:
      // An empty rectangle paints no gradient, so a zero-size drag leaves the image alone.
      if (!r.IsEmpty()) TGradient().Paint(&canvas, r, GradientKindOf(tool), WinColor(draw), WinColor(second));
      break;
  }
}

// Pressing and releasing at one point with every shape tool, with fill off and on, must change no
// pixels. It must leave exactly one snapshot and end the drawing. The expected index of 1 in every
// loop relies on UseImage's SetUndoBase starting the count again.
TEST_F(ToolTest, ClickWithAShapeToolDrawsNothingButAddsASnapshot) {
  for (bool fill : {false, true}) {
    for (ToolCode tool : kShapeTools) {
      const TBitmap32 noise = NoiseImage(W, H, 3);
      UseImage(noise);
      doc.Modified = false;
      host.fillShapes = fill;
      Drag(tool, kLeft, {10, 10}, {}, {10, 10});
      EXPECT_TRUE(SamePixels(Image(), noise)) << int(tool) << " fill " << fill;
      EXPECT_EQ(doc.UndoIndex(), 1) << int(tool);
      EXPECT_TRUE(doc.Modified);
      EXPECT_FALSE(c.Drawing);
    }
  }
  EXPECT_TRUE(host.copiedAreas.empty());
}

TEST_F(ToolTest, FinalFigureUsesThePressAndLastMovePointsAndLeavesNoBand) {
  const std::vector<TPoint> moves = {{30, 2}, {3, 25}, {22, 17}};
  for (bool fill : {false, true}) {
    for (TMouseButton button : {kLeft, kRight}) {
      for (ToolCode tool : kFigureTools) {
        const TBitmap32 noise = NoiseImage(W, H, 5);
        UseImage(noise);
        host.fillShapes = fill;
        // The figure runs from the press (6, 4) to the last move (22, 17). The earlier moves'
        // rubber bands must leave no trace. The left button draws with ForeColor and fills with
        // BackColor; the right button swaps the two.
        Drag(tool, button, {6, 4}, moves, {35, 28});  // the release point plays no part
        TBitmap32 expected = noise;
        const TColor32 draw = button == kLeft ? colors.ForeColor : colors.BackColor;
        const TColor32 second = button == kLeft ? colors.BackColor : colors.ForeColor;
        DrawFinal(expected, tool, {6, 4}, {22, 17}, draw, second, fill);
        EXPECT_TRUE(SamePixels(Image(), expected)) << int(tool) << " fill " << fill;
        EXPECT_TRUE(SamePixels(*doc.UndoSlot(1), expected));
      }
    }
  }
}

TEST_F(ToolTest, LineRubberBandIsRemovedByTheFinalLine) {
  const TBitmap32 noise = NoiseImage(W, H, 6);
  UseImage(noise);
  // The final line goes to the last move (33, 9), not to the release point (1, 1), and it covers
  // every earlier band.
  Drag(ToolCode::Line, kLeft, {4, 20}, {{30, 2}, {12, 28}, {33, 9}}, {1, 1});
  TBitmap32 expected = noise;
  DrawFinal(expected, ToolCode::Line, {4, 20}, {33, 9}, colors.ForeColor, colors.BackColor, false);
  EXPECT_TRUE(SamePixels(Image(), expected));
}

// Because the rectangle is normalised, dragging from either corner gives the same pixels.
TEST_F(ToolTest, FigureDraggedEitherWayIsTheSame) {
  for (bool fill : {false, true}) {
    for (ToolCode tool : kFigureTools) {
      host.fillShapes = fill;
      UseImage(NoiseImage(W, H, 7));
      Drag(tool, kLeft, {5, 4}, {{21, 16}}, {21, 16});
      const TBitmap32 forward = Image();
      UseImage(NoiseImage(W, H, 7));
      Drag(tool, kLeft, {21, 16}, {{5, 4}}, {5, 4});
      EXPECT_TRUE(SamePixels(Image(), forward)) << int(tool) << " fill " << fill;
    }
  }
}

TEST_F(ToolTest, LineMovedBackToItsStartDrawsNothing) {
  const TBitmap32 noise = NoiseImage(W, H, 8);
  UseImage(noise);
  // Going back to (5, 5) makes a zero-length line, which draws nothing but still records one
  // snapshot.
  Drag(ToolCode::Line, kLeft, {5, 5}, {{15, 9}, {20, 3}, {5, 5}}, {7, 7});
  EXPECT_TRUE(SamePixels(Image(), noise));
  EXPECT_EQ(doc.UndoIndex(), 1);
}

TEST_F(ToolTest, PointsAreClampedToTheImageAndItsFarEdges) {
  host.fillShapes = true;
  // The press (-5, -3) clamps to (0, 0) and the move (W + 10, H + 20) clamps to (W, H), one past
  // the last pixel. The filled rectangle therefore covers all W x H pixels in BackColor.
  Drag(ToolCode::Rectangle, kLeft, {-5, -3}, {{W + 10, H + 20}}, {W + 10, H + 20});
  EXPECT_EQ(test::CountPixels(Image(), colors.BackColor), W * H);
  EXPECT_EQ(c.StartX, 0);
  EXPECT_EQ(c.StartY, 0);
  EXPECT_EQ(c.LastX, W);
  EXPECT_EQ(c.LastY, H);
}

// Start (4, 4) and last (25, 18) are kept across the tool switch, so the release draws an ellipse
// between them.
TEST_F(ToolTest, ToolSwitchedMidStrokeActsOnTheStoredPoints) {
  const TBitmap32 noise = NoiseImage(W, H, 9);
  UseImage(noise);
  c.SelectTool(ToolCode::Rectangle);
  Press(kLeft, {4, 4});
  Move({20, 12});
  c.SelectTool(ToolCode::Ellipse);
  Move({25, 18});
  Release(kLeft, {25, 18});
  TBitmap32 expected = noise;
  DrawFinal(expected, ToolCode::Ellipse, {4, 4}, {25, 18}, colors.ForeColor, colors.BackColor, false);
  EXPECT_TRUE(SamePixels(Image(), expected));
}

// Collects the coordinates of pixels that equal value exactly, alpha included.
std::set<std::pair<int, int>> PixelsOf(const TBitmap32& image, TColor32 value) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < image.Height(); ++y)
    for (int x = 0; x < image.Width(); ++x)
      if (image.Pixel(x, y) == value) out.insert({x, y});
  return out;
}

TEST_F(ToolTest, PenDrawsEachMoveAndNeverItsLastPoint) {
  // The segments (2,2)-(10,2) and (10,2)-(10,8) are each drawn without their end point, giving x
  // 2..9 on row 2 and y 2..7 on column 10: 14 pixels.
  Drag(ToolCode::Pen, kLeft, {2, 2}, {{10, 2}, {10, 8}}, {10, 8});
  const TColor32 ink = colors.ForeColor & 0x00FFFFFFu;  // canvas writes have alpha 0
  std::set<std::pair<int, int>> expected;
  for (int x = 2; x < 10; ++x) expected.insert({x, 2});
  for (int y = 2; y < 8; ++y) expected.insert({10, y});
  EXPECT_EQ(PixelsOf(Image(), ink), expected);
  EXPECT_EQ(test::CountPixels(Image(), 0xFFFFFFFFu), W * H - static_cast<int>(expected.size()));

  const TBitmap32 before = Image();
  // A click with no moves draws nothing at all.
  Drag(ToolCode::Pen, kLeft, {20, 20}, {}, {20, 20});
  EXPECT_TRUE(SamePixels(Image(), before));
}

TEST_F(ToolTest, MiddleButtonKeepsTheColoursOfTheLastStroke) {
  // After a right-button stroke, the middle button reuses its colours: BackColor to draw and
  // ForeColor as the second colour.
  Drag(ToolCode::Pen, kRight, {1, 1}, {{5, 1}}, {5, 1});
  Drag(ToolCode::Pen, kMiddle, {1, 10}, {{5, 10}}, {5, 10});
  EXPECT_EQ(Image().Pixel(2, 10), colors.BackColor & 0x00FFFFFFu);
  EXPECT_EQ(c.DrawColor, colors.BackColor);
  EXPECT_EQ(c.SecondColor, colors.ForeColor);
}

TEST_F(ToolTest, LeavingTheCanvasEndsTheStrokeAtTheLastPoint) {
  c.SelectTool(ToolCode::Rectangle);
  // Leaving the canvas ends the right-button rectangle at (12, 9) in BackColor, turns the
  // magnifier off and records one snapshot.
  Press(kRight, {3, 3});
  Move({12, 9});
  c.imgViewMouseLeave();
  EXPECT_FALSE(c.Drawing);
  EXPECT_FALSE(host.magnifier);
  EXPECT_EQ(doc.UndoIndex(), 1);
  TBitmap32 expected(W, H);
  expected.Clear(0xFFFFFFFFu);
  expected.FrameRect(3, 3, 12, 9, colors.BackColor);
  EXPECT_TRUE(SamePixels(Image(), expected));

  // The pen does not continue when the pointer comes back with the button held.
  c.SelectTool(ToolCode::Pen);
  Press(kLeft, {20, 20});
  Move({25, 20});
  c.imgViewMouseLeave();
  const TBitmap32 ended = Image();
  Move({30, 25});
  Release(kLeft, {30, 25});
  EXPECT_TRUE(SamePixels(Image(), ended));
  // Index 1 comes from the rectangle's leave, 2 from the pen's leave and 3 from the late release.
  // The move after the leave draws nothing.
  EXPECT_EQ(doc.UndoIndex(), 3);  // the leave and the late release each push
}

TEST_F(ToolTest, MirrorPenFromTheOriginMirrorsOutsideTheImage) {
  // The stroke is drawn without its last point, as with the pen. Its mirror of row 0 lands on row
  // H and is lost. Only column 6, y 1..3, appears again, at x = 34 on rows 29..27.
  Drag(ToolCode::MirrorPen, kLeft, {0, 0}, {{6, 0}, {6, 4}}, {6, 4});
  std::set<std::pair<int, int>> expected;
  for (int x = 0; x < 6; ++x) expected.insert({x, 0});
  for (int y = 0; y < 4; ++y) expected.insert({6, y});
  // Turned about (W/2, H/2): (x, y) -> (W - x, H - y); row H is off the image.
  for (int y = 1; y < 4; ++y) expected.insert({W - 6, H - y});
  EXPECT_EQ(PixelsOf(Image(), colors.ForeColor & 0x00FFFFFFu), expected);
}

TEST_F(ToolTest, CopyAreaHandsOverTheNormalisedRectangleWithoutTheBand) {
  const TBitmap32 noise = NoiseImage(W, H, 10);
  UseImage(noise);
  // The press (W + 5, 20) clamps to (W, 20) and the last move (-4, 6) to (0, 6). Ordered, these
  // give {0, 6, W, 20}; the release at (0, 0) plays no part.
  Drag(ToolCode::CopyArea, kLeft, {W + 5, 20}, {{30, 25}, {-4, 6}}, {0, 0});
  ASSERT_EQ(host.copiedAreas.size(), 1u);
  EXPECT_EQ(host.copiedAreas[0], (TRect{0, 6, W, 20}));
  // The image handed over, and the image afterwards, both equal the noise, so no band is showing
  // when the copy happens.
  EXPECT_TRUE(SamePixels(host.imageAtCopy, noise));
  EXPECT_TRUE(SamePixels(Image(), noise));
}

// Moves with no button held: only (3, 4) lies on the image and gets a readout. (W, 4), (-1, 4) and
// (3, H) are off it, yet every move still repaints, giving 4 repaints.
TEST_F(ToolTest, MovesShowTheReadoutOnImagePixelsOnly) {
  Image().SetPixel(3, 4, 0x12345678u);
  c.SelectTool(ToolCode::Line);
  Move({3, 4});
  Move({W, 4});
  Move({-1, 4});
  Move({3, H});
  EXPECT_EQ(host.readouts, std::vector<TColor32>{0x12345678u});
  EXPECT_EQ(host.cursor, ToolCode::Line);
  EXPECT_TRUE(host.magnifier);
  EXPECT_EQ(host.repaints, 4);
}

// The airbrush opens the spray page, CopyArea keeps the notebook as it is, and every other tool
// listed hides it. Gradient tags 0..4 map in order, and tag 5 has no tool.
TEST_F(ToolTest, SelectingToolsAndTheNotebook) {
  EXPECT_EQ(c.SelectTool(ToolCode::Airbrush), NotebookChange::ShowSpray);
  EXPECT_EQ(c.SelectTool(ToolCode::CopyArea), NotebookChange::Keep);
  for (ToolCode tool : {ToolCode::Cursor, ToolCode::Pen, ToolCode::Fill, ToolCode::Text, ToolCode::EyeDropper,
                        ToolCode::ColorReplacePick, ToolCode::HorizontalGradient}) {
    EXPECT_EQ(c.SelectTool(tool), NotebookChange::Hide) << int(tool);
    EXPECT_EQ(c.CurrentTool, tool);
  }
  EXPECT_EQ(kNotebookChangeOnFillCheck, NotebookChange::Hide);
  const ToolCode byTag[] = {ToolCode::HorizontalGradient, ToolCode::VerticalGradient, ToolCode::DiagonalGradient,
                            ToolCode::RectangleGradient, ToolCode::EllipseGradient};
  for (int tag = 0; tag < 5; ++tag) EXPECT_EQ(GradientToolForTag(tag), byTag[tag]);
  EXPECT_EQ(GradientToolForTag(5), std::nullopt);
}

// Corners are ordered and then clamped to [0, 20] x [0, 15]. For example, {-4, 12, 30, -1} orders
// to (-4, -1)-(30, 12) and clamps to {0, 0, 20, 12}. A zero-width rectangle is kept as it is.
TEST(NormalizeToImage, OrdersAndClamps) {
  struct Case {
    TRect in, want;
  };
  const std::vector<Case> cases = {
      {{2, 3, 8, 9}, {2, 3, 8, 9}},
      {{8, 9, 2, 3}, {2, 3, 8, 9}},
      {{-4, 12, 30, -1}, {0, 0, 20, 12}},
      {{5, 5, 5, 7}, {5, 5, 5, 7}},
  };
  for (const Case& c : cases) {
    TRect r = c.in;
    NormalizeToImage(r, 20, 15);
    EXPECT_EQ(r, c.want);
  }
}

}  // namespace
}  // namespace korvel
