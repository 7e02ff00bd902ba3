#pragma once
// Which mouse cursor each tool shows over the canvas, and its hot spot.
#include "core/platform/geometry.h"

namespace korvel {

// Cursor number for a tool code; 0 is the default arrow (cursor, text,
// eyedropper and unknown codes).
int CursorNumberForTool(int toolCode);

// Hot spot of a tool cursor (numbers 110 to 121) in its 32 x 32 picture.
TPoint CursorHotSpot(int cursorNumber);

}  // namespace korvel
