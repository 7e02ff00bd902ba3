/*
 * Maps gradient tags to gradient tools and kinds, and tools to the options notebook change their
 * selection makes.
 */
#include "core/canvas/tool_codes.h"

#include "core/paint/gradient.h"

namespace korvel {

// Tag order differs from the enumerators' numeric order: tag 2 gives DiagonalGradient, whose value
// is 6.
std::optional<ToolCode> GradientToolForTag(int tag) {
  switch (tag) {
    case 0: return ToolCode::HorizontalGradient;
    case 1: return ToolCode::VerticalGradient;
    case 2: return ToolCode::DiagonalGradient;
    case 3: return ToolCode::RectangleGradient;
    case 4: return ToolCode::EllipseGradient;
    default: return std::nullopt;
  }
}

std::uint8_t GradientKindOf(ToolCode tool) {
  switch (tool) {
    case ToolCode::HorizontalGradient: return gkHorizontal;
    case ToolCode::VerticalGradient: return gkVertical;
    case ToolCode::DiagonalGradient: return gkDiagonal;
    case ToolCode::RectangleGradient: return gkRectangle;
    case ToolCode::EllipseGradient: return gkEllipse;
    default: return 255;
  }
}

// Every tool other than the airbrush and Copy Area hides the notebook.
NotebookChange NotebookChangeOnSelect(ToolCode tool) {
  switch (tool) {
    case ToolCode::Airbrush: return NotebookChange::ShowSpray;
    case ToolCode::CopyArea: return NotebookChange::Keep;
    default: return NotebookChange::Hide;
  }
}

}  // namespace korvel
