/*
 * Maps tool codes, taken as the numeric values of ToolCode, to cursor numbers, and gives each
 * cursor's hot spot in its picture.
 */
#include "core/canvas/tool_cursor.h"

namespace korvel {

// Cursor (0), Text (3) and EyeDropper (14) fall to the default 0.
int CursorNumberForTool(int toolCode) {
  switch (toolCode) {
    case 15: return 110;                                     // airbrush
    case 19: return 111;                                     // colour replacer, painting
    case 18: return 112;                                     // colour replacer, picking
    case 7: return 113;                                      // ellipse
    case 10: return 115;                                     // pen
    // All five gradient tools share one cursor; no code yields 114.
    case 6: case 8: case 9: case 11: case 12: return 116;    // gradients
    case 4: return 117;                                      // line
    case 16: return 118;                                     // mirror pen
    case 13: return 119;                                     // fill
    case 5: return 120;                                      // rectangle
    case 2: return 121;                                      // copy area
    default: return 0;
  }
}

TPoint CursorHotSpot(int cursorNumber) {
  switch (cursorNumber) {
    case 110: return {0, 0};
    case 111: return {0, 31};
    case 116: return {2, 2};
    case 118: return {1, 1};
    case 119: return {1, 17};
    // Cursors 112, 113, 115, 117, 120 and 121, and any other number, use (3, 2).
    default: return {3, 2};
  }
}

}  // namespace korvel
