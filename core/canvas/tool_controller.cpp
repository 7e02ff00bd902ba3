/*
 * Routes mouse events over the canvas to the current tool. A press clamps the point, sets the
 * stroke colours and calls the tool's Press, and moves call its Move while Drawing is set. A
 * release removes any rectangle band, resets pen and brush, calls Finish, then pushes one
 * snapshot. Leaving the canvas ends a stroke through the same release path.
 */
#include "core/canvas/tool_controller.h"

#include <algorithm>

#include "core/canvas/image_rect.h"
#include "core/canvas/tool.h"

namespace korvel {

ToolController::ToolController(Document& document, CurrentColors& colors, TjvAirBrush& sysAir, ToolHost& host)
    : document_(document), colors_(colors), sysAir_(sysAir), host_(host) {}

NotebookChange ToolController::SelectTool(ToolCode tool) {
  CurrentTool = tool;
  return NotebookChangeOnSelect(tool);
}

bool ToolController::OnImage(TPoint p) const {
  const TBitmap32& image = document_.Image();
  return p.X >= 0 && p.Y >= 0 && p.X < image.Width() && p.Y < image.Height();
}

// Column W and row H stay allowed: they are the exclusive edges of shapes.
TPoint ToolController::Clamp(TPoint p) const {
  const TBitmap32& image = document_.Image();
  // For a 100 x 50 image, (-5, 60) becomes (0, 50).
  return {std::clamp(p.X, 0, image.Width()), std::clamp(p.Y, 0, image.Height())};
}

// The middle button keeps the colours of the previous stroke.
void ToolController::SetStrokeColors(TMouseButton button) {
  if (button == TMouseButton::mbLeft) {
    DrawColor = colors_.ForeColor;
    SecondColor = colors_.BackColor;
  } else if (button == TMouseButton::mbRight) {
    DrawColor = colors_.BackColor;
    SecondColor = colors_.ForeColor;
  }
}

void ToolController::NormalizeToImage(TRect& r) const {
  korvel::NormalizeToImage(r, document_.Image().Width(), document_.Image().Height());
}

void ToolController::ReplaceColorAt(ColorChoice choice, TPoint p) {
  if (!OnImage(p)) return;
  TBitmap32& image = document_.Image();
  if (image.Pixel(p.X, p.Y) != ReplaceColor) return;
  image.SetPixel(p.X, p.Y, choice == ColorChoice::Back ? colors_.BackColor : colors_.ForeColor);
}

void ToolController::imgViewMouseDown(TMouseButton button, TShiftState, TPoint point) {
  // Modified is set on every press, even with the cursor tool, which returns only after the stroke
  // colours are recorded.
  document_.Modified = true;
  StrokeButton = button;
  const TPoint p = Clamp(point);
  SetStrokeColors(button);
  if (CurrentTool == ToolCode::Cursor) return;
  ToolFor(CurrentTool).Press(*this, button, p);
}

void ToolController::imgViewMouseMove(TShiftState, TPoint point) {
  host_.SetToolCursor(CurrentTool);
  host_.SetMagnifierActive(true);
  // The readout uses the unclamped point, so a pointer outside the image reads no pixel.
  if (OnImage(point)) {
    try {
      host_.ShowColorReadout(document_.Image().Pixel(point.X, point.Y));
    } catch (...) {
      // A readout that fails must not stop the stroke.
    }
  }
  const TPoint p = Clamp(point);
  // A move while Drawing is clear still repaints.
  if (Drawing && !ToolFor(CurrentTool).Move(*this, p)) return;
  host_.RepaintView();
}

void ToolController::imgViewMouseUp(TMouseButton button, TShiftState, TPoint point) {
  document_.Modified = true;
  // The release button picks the Finish colours again; a middle release keeps those of the press.
  SetStrokeColors(button);
  const TPoint p = Clamp(point);
  if (CurrentTool != ToolCode::Cursor && Drawing) {
    Drawing = false;
    const Tool& tool = ToolFor(CurrentTool);
    if (tool.HasRectanglePreview()) {
      UseInvertPen(*this);
      InvertStrokeRectangle(*this);
    }
    TCanvas& canvas = Canvas();
    canvas.Pen.Mode = pmCopy;
    canvas.Pen.Style = psSolid;
    canvas.Pen.Color = WinColor(DrawColor);
    canvas.Pen.Width = 1;
    canvas.Brush.SetColor(WinColor(SecondColor));
    tool.Finish(*this, p);
  }
  // Runs whatever the tool, and even when no stroke was in progress.
  document_.PushUndo();
}

void ToolController::imgViewMouseLeave() {
  host_.SetMagnifierActive(false);
  // Only BeginDrag and the band-drawing moves set LastX and LastY, so a pen stroke ended this way
  // gets its press point as the release point.
  if (Drawing && CurrentTool != ToolCode::Cursor) imgViewMouseUp(StrokeButton, TShiftState{}, {LastX, LastY});
  Drawing = false;
}

}  // namespace korvel
