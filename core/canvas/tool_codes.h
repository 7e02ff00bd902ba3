#pragma once
// Tool codes, mouse buttons and what selecting a tool does to the options
// notebook (the strip that shows the airbrush's Spray page).
#include <cstdint>
#include <optional>

namespace korvel {

enum class ToolCode : std::uint8_t {
  Cursor = 0,
  CopyArea = 2,
  Text = 3,
  Line = 4,
  Rectangle = 5,
  DiagonalGradient = 6,
  Ellipse = 7,
  EllipseGradient = 8,
  RectangleGradient = 9,
  Pen = 10,
  VerticalGradient = 11,
  HorizontalGradient = 12,
  Fill = 13,
  EyeDropper = 14,
  Airbrush = 15,
  MirrorPen = 16,
  ColorReplacePick = 18,
  ColorReplacePaint = 19,
};

enum class TMouseButton { mbLeft, mbRight, mbMiddle };

// Modifier keys held during a mouse event; the tools do not use them.
struct TShiftState {
  bool Shift = false;
  bool Alt = false;
  bool Ctrl = false;
};

enum class NotebookChange {
  Hide,       // every tool button and menu item, and the Fill check box
  ShowSpray,  // the airbrush: page 0 selected and shown
  Keep,       // Copy Area leaves the notebook as it is
};

// The gradient tool of a gradient button's or menu item's Tag (0 to 4):
// horizontal, vertical, diagonal, rectangle, ellipse; nullopt for other tags.
std::optional<ToolCode> GradientToolForTag(int tag);

// The gradient kind a gradient tool paints; 255 for other tools.
std::uint8_t GradientKindOf(ToolCode tool);

// What selecting the tool (through its button or menu item) does to the
// options notebook.
NotebookChange NotebookChangeOnSelect(ToolCode tool);

// Clicking the Fill check box hides the notebook and selects no tool.
constexpr NotebookChange kNotebookChangeOnFillCheck = NotebookChange::Hide;

}  // namespace korvel
