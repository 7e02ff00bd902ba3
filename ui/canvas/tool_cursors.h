#pragma once
// The 32 x 32 tool cursors, drawn here rather than loaded from files.
#include <QCursor>

namespace korvel {

// The cursor registered under a number (110 to 121); 0 and unknown numbers
// give the default arrow.
QCursor ToolCursor(int cursorNumber);

// The picture of a tool cursor (for tests and the tool buttons).
QPixmap ToolCursorPicture(int cursorNumber);

}  // namespace korvel
