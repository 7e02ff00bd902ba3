#pragma once
// What the tool controller needs from the main window. The window implements
// it with its widgets; tests implement it with a fake.
#include <optional>
#include <string>

#include "core/canvas/tool_codes.h"
#include "core/platform/bitmap32.h"
#include "core/platform/font.h"
#include "core/platform/geometry.h"

namespace korvel {

// A confirmed Add Text dialog: its font and the entered line (may be empty).
struct TextEntry {
  TFont Font;
  std::string Text;
};

// The Spray page's controls.
struct SprayOptions {
  int Density = 12;      // track bar 1 to 100
  int Size = 30;         // track bar 5 to 100
  int ShapeIndex = -1;   // the shape list's selected index, -1 when none
  int Speed = 30;        // track bar 0 to 100
};

class ToolHost {
 public:
  virtual ~ToolHost() = default;

  // Runs the Add Text dialog modally; nullopt when it was cancelled. The
  // view must still deliver this press's release (synthesise it if the
  // dialog swallowed it), as the release records the text in the history.
  virtual std::optional<TextEntry> RequestText() = 0;
  // Puts columns area.Left..Right-1, rows area.Top..Bottom-1 of the image on
  // the clipboard; the area is inside the image and not empty.
  virtual void CopyAreaToClipboard(TBitmap32& image, const TRect& area) = 0;
  // Shows the colour of the image pixel under the pointer.
  virtual void ShowColorReadout(TColor32 pixel) = 0;
  // The canvas cursor for the tool.
  virtual void SetToolCursor(ToolCode tool) = 0;
  // The hourglass while a long operation runs, then the default cursor.
  virtual void SetBusyCursor(bool busy) = 0;
  virtual void SetMagnifierActive(bool active) = 0;
  virtual SprayOptions ReadSprayOptions() = 0;
  // The Fill check box: shapes filled with the second colour.
  virtual bool FillShapes() = 0;
  // The two swatches show the current colours again.
  virtual void RefreshSwatches() = 0;
  virtual void RepaintView() = 0;
};

}  // namespace korvel
