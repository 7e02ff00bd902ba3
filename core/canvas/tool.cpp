/*
 * Holds the default press and move of the drag tools and maps each tool code to its stateless
 * singleton. A press starts a drag at the clamped point; each move erases the previous invert-mode
 * band by drawing it again, then draws the new one.
 */
#include "core/canvas/tool.h"

#include "core/canvas/tool_controller.h"
#include "core/canvas/tool_set.h"
#include "core/paint/gradient.h"

namespace korvel {

// The canvas pen position is set so a pen's first LineTo starts at the press point; start, last
// and mirror points all begin at p.
void BeginDrag(ToolController& c, TPoint p) {
  c.Canvas().MoveTo(p.X, p.Y);
  c.Drawing = true;
  c.StartX = c.LastX = p.X;
  c.StartY = c.LastY = p.Y;
  c.MirrorX = p.X;
  c.MirrorY = p.Y;
}

void UseInvertPen(ToolController& c) {
  TCanvas& canvas = c.Canvas();
  canvas.Pen.Mode = pmNot;
  canvas.Pen.Width = 1;
  canvas.Brush.SetStyle(bsClear);
}

void InvertStrokeRectangle(ToolController& c) { c.Canvas().Rectangle(c.StartX, c.StartY, c.LastX, c.LastY); }

void Tool::Press(ToolController& c, TMouseButton, TPoint p) const { BeginDrag(c, p); }

bool Tool::Move(ToolController& c, TPoint p) const {
  UseInvertPen(c);
  InvertStrokeRectangle(c);  // removes the previous band
  c.LastX = p.X;
  c.LastY = p.Y;
  InvertStrokeRectangle(c);
  return true;
}

const Tool& ToolFor(ToolCode code) {
  switch (code) {
    case ToolCode::Cursor: return tools::Idle();
    case ToolCode::CopyArea: return tools::CopyArea();
    case ToolCode::Text: return tools::Text();
    case ToolCode::Line: return tools::Line();
    case ToolCode::Rectangle: return tools::Rectangle();
    case ToolCode::Ellipse: return tools::Ellipse();
    case ToolCode::DiagonalGradient:
    case ToolCode::EllipseGradient:
    case ToolCode::RectangleGradient:
    case ToolCode::VerticalGradient:
    case ToolCode::HorizontalGradient: return tools::Gradient(GradientKindOf(code));
    case ToolCode::Pen: return tools::Pen();
    case ToolCode::Fill: return tools::Fill();
    case ToolCode::EyeDropper: return tools::EyeDropper();
    case ToolCode::Airbrush: return tools::Airbrush();
    case ToolCode::MirrorPen: return tools::MirrorPen();
    case ToolCode::ColorReplacePick: return tools::ColorReplacePick();
    case ToolCode::ColorReplacePaint: return tools::ColorReplacePaint();
  }
  // Reached only for a value outside the enumerators the switch names.
  return tools::Idle();
}

}  // namespace korvel
