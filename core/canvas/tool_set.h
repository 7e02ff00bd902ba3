#pragma once
// The tool objects, one per behaviour; ToolFor maps the codes onto them.
#include <cstdint>

#include "core/canvas/tool.h"

namespace korvel::tools {

// Rubber-band tools (shape_tools.cpp).
const Tool& CopyArea();
const Tool& Line();
const Tool& Rectangle();
const Tool& Ellipse();
const Tool& Gradient(std::uint8_t kind);

// Tools that paint as the mouse moves (freehand_tools.cpp).
const Tool& Pen();
const Tool& MirrorPen();
const Tool& Airbrush();

// Tools that act at the pressed pixel (pixel_tools.cpp).
const Tool& Idle();
const Tool& Text();
const Tool& Fill();
const Tool& EyeDropper();
const Tool& ColorReplacePick();
const Tool& ColorReplacePaint();

}  // namespace korvel::tools
