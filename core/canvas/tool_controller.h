#pragma once
// The drawing tool controller: turns presses, moves and releases over the
// canvas (in image coordinates) into changes of the document image.
//
// The stroke's state (button, colours, press and last points) lives here, not
// in the tools, so a tool switched while a button is held acts on the stored
// points. Rubber bands are drawn into the image in invert mode and removed by
// drawing them again. Every release records one snapshot, whatever the tool.
#include "core/app/document.h"
#include "core/canvas/tool_codes.h"
#include "core/canvas/tool_host.h"
#include "core/colour/current_colors.h"
#include "core/paint/airbrush.h"
#include "core/platform/geometry.h"

namespace korvel {

enum class ColorChoice { Fore, Back };

class ToolController {
 public:
  ToolController(Document& document, CurrentColors& colors, TjvAirBrush& sysAir, ToolHost& host);

  ToolCode CurrentTool = ToolCode::Cursor;
  bool Drawing = false;
  TMouseButton StrokeButton = TMouseButton::mbLeft;
  TColor32 DrawColor = 0;
  TColor32 SecondColor = 0;
  TColor32 ReplaceColor = 0;
  int StartX = 0;
  int StartY = 0;
  int LastX = 0;
  int LastY = 0;
  int MirrorX = 0;
  int MirrorY = 0;

  // A tool button or menu item: the tool becomes current (re-selecting the
  // colour replacer returns it to picking). The caller applies the returned
  // change to the options notebook.
  NotebookChange SelectTool(ToolCode tool);

  // Points are image points as the view maps them, not yet clamped: they may
  // lie outside the image.
  void imgViewMouseDown(TMouseButton button, TShiftState shift, TPoint point);
  void imgViewMouseMove(TShiftState shift, TPoint point);
  void imgViewMouseUp(TMouseButton button, TShiftState shift, TPoint point);
  // Ends a stroke in progress at the last point seen over the canvas.
  void imgViewMouseLeave();

  // Orders the corners and fits the rectangle to the document image.
  void NormalizeToImage(TRect& r) const;
  // If the pixel at p equals ReplaceColor in all 32 bits, it takes ForeColor
  // or BackColor. A point off the image (column W, row H) does nothing.
  void ReplaceColorAt(ColorChoice choice, TPoint p);

  // For the tools.
  Document& Doc() { return document_; }
  TBitmap32& Image() { return document_.Image(); }
  TCanvas& Canvas() { return document_.Image().Canvas(); }
  CurrentColors& Colors() { return colors_; }
  TjvAirBrush& Air() { return sysAir_; }
  ToolHost& Host() { return host_; }
  // True when p addresses a pixel of the image.
  bool OnImage(TPoint p) const;

 private:
  TPoint Clamp(TPoint p) const;
  void SetStrokeColors(TMouseButton button);

  Document& document_;
  CurrentColors& colors_;
  TjvAirBrush& sysAir_;
  ToolHost& host_;
};

}  // namespace korvel
