#pragma once
// One drawing tool behind a narrow interface. Tools hold no state: the
// stroke's points and colours are the controller's.
#include "core/canvas/tool_codes.h"
#include "core/platform/geometry.h"

namespace korvel {

class ToolController;

class Tool {
 public:
  virtual ~Tool() = default;
  // A press, after the point was clamped and the stroke colours set.
  // By default a drag begins at p.
  virtual void Press(ToolController& c, TMouseButton button, TPoint p) const;
  // A move while Drawing is set; false when the view needs no repaint.
  // By default the rectangle rubber band follows p.
  virtual bool Move(ToolController& c, TPoint p) const;
  // Whether a release first removes the rectangle rubber band.
  virtual bool HasRectanglePreview() const { return true; }
  // The final drawing of a release that ends a stroke; the canvas pen is in
  // copy mode in DrawColor, the brush solid in SecondColor.
  virtual void Finish(ToolController& c, TPoint releasePoint) const {}
};

// The tool for a code; codes without a tool get one that does nothing.
const Tool& ToolFor(ToolCode code);

// Shared steps of the drag tools.
void BeginDrag(ToolController& c, TPoint p);
// Canvas pen in invert mode, width 1, brush clear.
void UseInvertPen(ToolController& c);
// The invert rectangle from the press point to the last point.
void InvertStrokeRectangle(ToolController& c);

}  // namespace korvel
