// Tools that rubber-band a shape from the press point and draw it on release
// from the press point and the last move point.
#include <array>

#include "core/canvas/tool_controller.h"
#include "core/canvas/tool_set.h"
#include "core/paint/gradient.h"

namespace korvel::tools {

namespace {

TRect StrokeRect(ToolController& c) {
  TRect r{c.StartX, c.StartY, c.LastX, c.LastY};
  c.NormalizeToImage(r);
  return r;
}

class CopyAreaTool final : public Tool {
 public:
  void Finish(ToolController& c, TPoint) const override {
    const TRect r = StrokeRect(c);
    if (!r.IsEmpty()) c.Host().CopyAreaToClipboard(c.Image(), r);
  }
};

class LineTool final : public Tool {
 public:
  bool Move(ToolController& c, TPoint p) const override {
    UseInvertPen(c);
    TCanvas& canvas = c.Canvas();
    canvas.MoveTo(c.StartX, c.StartY);
    canvas.LineTo(c.LastX, c.LastY);  // removes the previous band
    c.LastX = p.X;
    c.LastY = p.Y;
    canvas.MoveTo(c.StartX, c.StartY);
    canvas.LineTo(c.LastX, c.LastY);
    return true;
  }
  bool HasRectanglePreview() const override { return false; }
  // The same pixels as the band, so none of it is left over.
  void Finish(ToolController& c, TPoint) const override {
    c.Canvas().MoveTo(c.StartX, c.StartY);
    c.Canvas().LineTo(c.LastX, c.LastY);
  }
};

class RectangleTool final : public Tool {
 public:
  // Drawn on the buffer, not the canvas: the fill and the outline carry the
  // colours' alpha bytes (an outline colour of alpha 0 leaves the image).
  void Finish(ToolController& c, TPoint) const override {
    const TRect r = StrokeRect(c);
    if (c.Host().FillShapes()) {
      c.Image().FillRect(r.Left, r.Top, r.Right, r.Bottom, c.SecondColor);
    } else {
      c.Image().FrameRect(r.Left, r.Top, r.Right, r.Bottom, c.DrawColor);
    }
  }
};

class EllipseTool final : public Tool {
 public:
  void Finish(ToolController& c, TPoint) const override {
    TCanvas& canvas = c.Canvas();
    canvas.Brush.SetStyle(c.Host().FillShapes() ? bsSolid : bsClear);
    canvas.Ellipse(c.StartX, c.StartY, c.LastX, c.LastY);
  }
};

class GradientTool final : public Tool {
 public:
  explicit GradientTool(std::uint8_t kind) : kind_(kind) {}
  void Finish(ToolController& c, TPoint) const override {
    const TRect r = StrokeRect(c);
    if (r.IsEmpty()) return;
    TGradient gradient;
    gradient.Paint(&c.Canvas(), r, kind_, WinColor(c.DrawColor), WinColor(c.SecondColor));
  }

 private:
  std::uint8_t kind_;
};

}  // namespace

const Tool& CopyArea() {
  static const CopyAreaTool tool;
  return tool;
}

const Tool& Line() {
  static const LineTool tool;
  return tool;
}

const Tool& Rectangle() {
  static const RectangleTool tool;
  return tool;
}

const Tool& Ellipse() {
  static const EllipseTool tool;
  return tool;
}

const Tool& Gradient(std::uint8_t kind) {
  static const std::array<GradientTool, 5> tools{GradientTool(0), GradientTool(1), GradientTool(2),
                                                 GradientTool(3), GradientTool(4)};
  static const GradientTool none(255);
  return kind < tools.size() ? tools[kind] : none;
}

}  // namespace korvel::tools
