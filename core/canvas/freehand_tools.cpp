// Tools that paint as the mouse moves and add nothing on release.
#include "core/canvas/tool_controller.h"
#include "core/canvas/tool_set.h"

namespace korvel::tools {

namespace {

void UseCopyPen(ToolController& c) {
  TPen& pen = c.Canvas().Pen;
  pen.Mode = pmCopy;
  pen.Color = WinColor(c.DrawColor);
  pen.Width = 1;
}

class PenTool final : public Tool {
 public:
  bool Move(ToolController& c, TPoint p) const override {
    UseCopyPen(c);
    c.Canvas().LineTo(p.X, p.Y);
    return true;
  }
  bool HasRectanglePreview() const override { return false; }
  // A line from the release point to itself: a stroke's last point is never
  // set, and a click without a move leaves the image alone.
  void Finish(ToolController& c, TPoint p) const override {
    c.Canvas().MoveTo(p.X, p.Y);
    c.Canvas().LineTo(p.X, p.Y);
  }
};

// A second stroke turned half a turn about the image's centre.
class MirrorPenTool final : public Tool {
 public:
  bool Move(ToolController& c, TPoint p) const override {
    UseCopyPen(c);
    c.Canvas().Pen.Style = psSolid;
    TCanvas& canvas = c.Canvas();
    const int w = c.Image().Width(), h = c.Image().Height();
    canvas.MoveTo(w - c.MirrorX, h - c.MirrorY);
    canvas.LineTo(w - p.X, h - p.Y);
    canvas.MoveTo(c.MirrorX, c.MirrorY);
    canvas.LineTo(p.X, p.Y);
    c.MirrorX = p.X;
    c.MirrorY = p.Y;
    return true;
  }
  bool HasRectanglePreview() const override { return false; }
};

TAirBrushShape ShapeOfIndex(int index) {
  return index >= absRound && index <= absSpray ? static_cast<TAirBrushShape>(index) : absRound;
}

class AirbrushTool final : public Tool {
 public:
  // The Spray page is read on every press; the first stamp does not wait
  // for the interval.
  void Press(ToolController& c, TMouseButton button, TPoint p) const override {
    c.Drawing = true;
    const SprayOptions options = c.Host().ReadSprayOptions();
    TjvAirBrush& air = c.Air();
    air.SetIntensity(options.Density);
    air.SetSize(options.Size);
    air.SetColor(WinColor(button == TMouseButton::mbRight ? c.Colors().BackColor : c.Colors().ForeColor));
    air.SetInterval(options.Speed);
    air.SetShape(ShapeOfIndex(options.ShapeIndex));
    air.Draw(c.Canvas(), p.X, p.Y);
  }
  bool Move(ToolController& c, TPoint p) const override {
    if (c.Air().CanDraw()) c.Air().Draw(c.Canvas(), p.X, p.Y);
    return true;
  }
  bool HasRectanglePreview() const override { return false; }
};

}  // namespace

const Tool& Pen() {
  static const PenTool tool;
  return tool;
}

const Tool& MirrorPen() {
  static const MirrorPenTool tool;
  return tool;
}

const Tool& Airbrush() {
  static const AirbrushTool tool;
  return tool;
}

}  // namespace korvel::tools
